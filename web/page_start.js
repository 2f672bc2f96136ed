// The head of index.html, run as a classic script as soon as it is read:
// it asks for what the first prompt waits for (the database and the
// program's code compiled) while the browser reads, styles and lays out
// the rest of the page, which takes it 10 to 30 ms before the page's
// module runs.
import { openDatabase, readyLocks } from "./log_store.js";
import { compileProgram } from "./program_code.js";
import { keepStarted } from "./started.js";

keepStarted({ database: openDatabase(), program: compileProgram() });
readyLocks();
