import { resourceService } from '../document/ResourceService';

/** Key of "config/options.json" that holds the online service's base address. */
export const SERVICE_ADDRESS_KEY = 'onlineServiceBaseUrl';

/** The online service's base address, without a trailing slash; fails when it is not configured. */
export async function onlineServiceBaseUrl(): Promise<string> {
  const options = await resourceService.getOptions();
  const base = options?.[SERVICE_ADDRESS_KEY];
  if (typeof base !== 'string' || base === '') throw new Error('未配置在线服务地址');
  return base.replace(/\/+$/, '');
}

/** The address of one path of the online service; `path` begins with "/". */
export async function onlineServiceUrl(path: string): Promise<string> {
  return (await onlineServiceBaseUrl()) + path;
}
