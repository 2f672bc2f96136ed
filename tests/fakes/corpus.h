// The typed lines of bench/corpus.txt, built into the tests, in UTF-8.
#pragma once

#include <string>
#include <vector>

// Every line but the comments, without its line end.
const std::vector<std::string>& corpusLines();
