// A static file server for the site on 127.0.0.1, as any static host would serve it: the right
// types, and gzip for the compressible files when the browser asks (as hosts do; `gzip: false`
// serves every byte as it is).
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { createGzip } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.png': 'image/png', '.bin': 'application/octet-stream',
};
const compressible = new Set(['.html', '.js', '.json', '.webmanifest', '.wasm']);

export function serveSite(root, { gzip = true } = {}) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    let size;
    try {
      if (!file.startsWith(normalize(root) + sep)) throw new Error('outside the site');
      size = statSync(file).size;
    } catch {
      response.writeHead(404).end();
      return;
    }
    const type = types[extname(file)] || 'application/octet-stream';
    const zipped = gzip && compressible.has(extname(file)) &&
        /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    response.writeHead(200, zipped ? { 'Content-Type': type, 'Content-Encoding': 'gzip' }
                                   : { 'Content-Type': type, 'Content-Length': size });
    const body = createReadStream(file);
    (zipped ? body.pipe(createGzip()) : body).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}
