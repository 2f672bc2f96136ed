// Runs the page's platform tests under node: the module built for node,
// the page's log store handed to it as the page hands it over, and the
// browser's IndexedDB played by fake-indexeddb. The exit status is the
// tests'.
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [testModule, logStoreModule, ...args] = process.argv.slice(2);
const require = createRequire(path.resolve(testModule));
const here = createRequire(import.meta.url);
// Found from the tree's node_modules, wherever the build is.
const fakeIndexedDb = here.resolve("fake-indexeddb/auto", {
  paths: [...(process.env.NODE_PATH ?? "").split(path.delimiter), process.cwd()],
});
await import(pathToFileURL(fakeIndexedDb));
const { LogStore } = await import(pathToFileURL(path.resolve(logStoreModule)));
const createPlatformTests = require(path.resolve(testModule));
// Handed over rather than fetched: node's fetch takes no file paths.
const wasmBinary = fs.readFileSync(path.resolve(testModule).replace(/\.js$/, ".wasm"));
process.exitCode = 1; // until the tests say how they went
await createPlatformTests({
  logStore: new LogStore(),
  arguments: args,
  wasmBinary,
  testsEnded: (failed) => (process.exitCode = failed === 0 ? 0 : 1),
});
