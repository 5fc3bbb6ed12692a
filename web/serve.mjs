// SPDX-License-Identifier: MIT

// Serves a folder of static files on 127.0.0.1 only: the browser edition's
// page for trying it, and for its tests. As a command:
//   node web/serve.mjs FOLDER [PORT]
// prints the page's address and serves until interrupted.
import {createReadStream} from "node:fs";
import {stat} from "node:fs/promises";
import {createServer} from "node:http";
import {extname, join, normalize, sep} from "node:path";
import {fileURLToPath} from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
};

// The file under `root` that `url` names, or null for one outside it.
function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://localhost").pathname);
  } catch {
    return null;
  }
  if (path.endsWith("/")) path += "index.html";
  const file = normalize(join(root, path));
  return file.startsWith(normalize(root) + sep) ? file : null;
}

// Starts serving `root` on 127.0.0.1:`port` (0: any free port). Resolves to
// the server and the address of its root.
export function serve(root, port = 0) {
  const server = createServer(async (request, response) => {
    const file = fileFor(root, request.url);
    const found = file && (await stat(file).catch(() => null));
    if (!found || !found.isFile() ||
        (request.method !== "GET" && request.method !== "HEAD")) {
      response.writeHead(found ? 405 : 404, {"Content-Type": "text/plain"});
      response.end(found ? "Method not allowed\n" : "Not found\n");
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[extname(file).toLowerCase()] ?? "application/octet-stream",
      "Content-Length": found.size,
      "Cache-Control": "no-cache",
      "X-Content-Type-Options": "nosniff",
    });
    if (request.method === "HEAD") {
      response.end();
    } else {
      createReadStream(file).pipe(response);
    }
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      resolve({server, url: `http://127.0.0.1:${server.address().port}/`});
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error("usage: node serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  serve(root, Number(port ?? 0)).then(
    ({url}) => console.log(`Serving the page at ${url}Nextyear.html (Ctrl+C ends)`),
    (error) => {
      console.error(`serve.mjs: ${error.message}`);
      process.exit(1);
    });
}
