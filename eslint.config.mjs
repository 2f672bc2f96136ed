// The page's JavaScript and its tests, linted by ESLint's recommended rules
// (the test command's `lint` test); their layout is Prettier's
// (.prettierrc.json, the `format_js` test).
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["node_modules/", "build*/"] },
  js.configs.recommended,
  {
    rules: {
      // A failure that changes nothing is let go of on purpose: catch {}.
      "no-empty": ["error", { allowEmptyCatch: true }],
      // A table's functions keep one signature, used or not: _name.
      "no-unused-vars": ["error", { argsIgnorePattern: "^_" }],
    },
  },
  {
    files: ["web/**/*.js"],
    languageOptions: { sourceType: "module", globals: { ...globals.browser } },
  },
  {
    files: ["web/service_worker.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.serviceworker } },
  },
  {
    // Node programs whose code also runs in the page under test.
    files: ["**/*.mjs"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
