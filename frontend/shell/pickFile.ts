/** Opens the file picker of a hidden file input; resolves with the chosen file, or undefined. */
export function pickFile(input: HTMLInputElement): Promise<File | undefined> {
  return new Promise((resolve) => {
    const finish = () => {
      input.removeEventListener('change', finish);
      input.removeEventListener('cancel', finish);
      resolve(input.files?.[0]);
    };
    input.value = '';
    input.addEventListener('change', finish);
    input.addEventListener('cancel', finish);
    input.click();
  });
}
