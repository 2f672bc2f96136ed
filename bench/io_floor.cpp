// The floor under a piped conversation: a plain program that shares no code
// with trelomat and does only the reading and writing of one. It reads the
// lines, echoes each after the prompt, answers every one with the same
// sentence, and logs both lines with CR LF line ends in a new file, all
// through the C library's buffered I/O. No change to trelomat can make it
// faster or slower.
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>

namespace {

constexpr char kTitle[] = "TRELOMAT\n";
constexpr char kReply[] = "Nie rozumiem.";
constexpr char kParting[] = "    Do zobaczenia.\n";

// The line without its line end.
ssize_t readLine(char*& line, size_t& capacity) {
  ssize_t size = getline(&line, &capacity, stdin);
  if (size > 0 && line[size - 1] == '\n') --size;
  return size;
}

}  // namespace

int main() {
  FILE* log = fopen("bajdak.001", "wbx");
  if (log == nullptr) return 1;
  fputs(kTitle, stdout);
  char* line = nullptr;
  size_t capacity = 0;
  for (;;) {
    fputs("TY> ", stdout);
    const ssize_t size = readLine(line, capacity);
    if (size < 0) break;
    fwrite(line, 1, size_t(size), stdout);
    fputs("\nJA> ", stdout);
    fputs(kReply, stdout);
    putchar('\n');
    fputs("TY> ", log);
    fwrite(line, 1, size_t(size), log);
    fputs("\r\nJA> ", log);
    fputs(kReply, log);
    fputs("\r\n", log);
  }
  putchar('\n');
  fputs(kParting, stdout);
  free(line);
  const bool written = fclose(log) == 0;
  return fclose(stdout) == 0 && written ? 0 : 1;
}
