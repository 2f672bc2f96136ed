// The zip of every log is made with fflate (from npm), of which the build
// takes only these two functions: the page loads this module the first
// time a zip is made.
export { strToU8, zipSync } from "fflate";
