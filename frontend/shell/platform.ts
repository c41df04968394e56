/** Only the exact text "1" of the query parameter `mobile` asks for the mobile layout. */
export function hasMobileQuery(search: string): boolean {
  return new URLSearchParams(search).get('mobile') === '1';
}

export function wantsMobileLayout(platform: string, search: string): boolean {
  return platform === 'android' || hasMobileQuery(search);
}
