// A local stand-in of the online service: answers JSON on 127.0.0.1 only and counts requests.
//
//   const service = await localService({ '/new_version': () => ({ … }) });
//   const app = await launchApp({ service });   // the program asks service.url
//   service.requestsTo('/new_version');          // how often it was asked
import { createServer } from 'node:http';

/**
 * Starts a service answering each path of `routes` with the JSON its function returns for the
 * request (a string is sent as it stands) and 404 for any other path. It allows any origin:
 * the webview's own fetch comes from app://localhost. Stop it with close().
 */
export async function localService(routes) {
  const requests = [];
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    requests.push(path);
    const route = routes[path];
    if (!route) return response.writeHead(404).end();
    const answer = route(request);
    response.writeHead(200, { 'content-type': 'application/json; charset=utf-8', 'access-control-allow-origin': '*' });
    response.end(typeof answer === 'string' ? answer : JSON.stringify(answer));
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    /** How many requests reached `path` so far. */
    requestsTo: (path) => requests.filter((asked) => asked === path).length,
    close() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
