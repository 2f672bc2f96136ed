#include "platform/win32/input_text.h"

#include "platform/win32/wide_text.h"
#include "text/utf8.h"

namespace {

using Form = InputText::Form;

struct ByteOrderMark {
  std::string_view bytes;
  Form form;
};
constexpr ByteOrderMark kMarks[] = {
    {"\xEF\xBB\xBF", Form::Utf8},
    {"\xFF\xFE", Form::Utf16LittleEndian},
    {"\xFE\xFF", Form::Utf16BigEndian},
};

// The form, from the first bytes; false while too few have come to tell.
// A UTF-16 mark goes; a UTF-8 one stays for the reader, which drops it.
bool findForm(InputText& input, std::string& text, bool ended) {
  for (const ByteOrderMark& mark : kMarks) {
    if (text.starts_with(mark.bytes)) {
      input.form = mark.form;
      if (mark.form != Form::Utf8) text.erase(0, mark.bytes.size());
      return true;
    }
    if (!ended && mark.bytes.starts_with(text)) return false;
  }
  input.form = Form::Lines;
  return true;
}

void appendWide(std::string& utf8, std::wstring_view wide) {
  utf8 += wide_text::toUtf8(wide);
}

// UTF-16 in either order of its bytes. An odd byte, or the first half of
// a character beyond the Basic Multilingual Plane, waits for the rest.
std::string_view takeUtf16(InputText& input, std::string_view bytes, bool ended,
                           std::string& utf8) {
  std::size_t whole = bytes.size() & ~std::size_t(1);
  std::wstring wide;
  wide.reserve(whole / 2);
  const bool little = input.form == Form::Utf16LittleEndian;
  for (std::size_t i = 0; i < whole; i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    wide += wchar_t(little ? first | (second << 8) : (first << 8) | second);
  }
  if (!ended && !wide.empty() && wide.back() >= 0xD800 && wide.back() <= 0xDBFF) {
    wide.pop_back();
    whole -= 2;
  }
  appendWide(utf8, wide);
  return bytes.substr(whole);
}

// Whether the bytes are UTF-8 but for a character that has begun and not
// yet ended, and how many bytes that one has so far.
struct Utf8Look {
  bool valid = true;
  std::size_t unfinished = 0;
};

Utf8Look lookAtUtf8(std::string_view bytes) {
  utf8::Decoder d;
  std::size_t characterStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // The decoder takes up a byte that breaks a character as a new start.
    if (d.missing > 0 && !utf8::continuesCharacter(bytes[i])) return {false, 0};
    const int got = utf8::feed(d, byte);
    if (got == utf8::kMalformed) return {false, 0};
    if (got != utf8::kNeedMore) characterStart = i + 1;
  }
  return {true, bytes.size() - characterStart};
}

// One line, or the part of it in this piece, with its line end if it has
// one. A line stays in the code page once a part of it was not UTF-8.
std::string_view takeLinePart(InputText& input, std::string_view part, bool lineEnds, bool ended,
                              std::string& utf8) {
  const bool mayContinue = !lineEnds && !ended;
  std::size_t held = 0;
  if (!input.lineNotUtf8) {
    const Utf8Look look = lookAtUtf8(part);
    input.lineNotUtf8 = !look.valid || (lineEnds && look.unfinished > 0);
    if (!input.lineNotUtf8) {
      held = mayContinue ? look.unfinished : 0;
      utf8.append(part.substr(0, part.size() - held));
    }
  }
  if (input.lineNotUtf8) {
    // A code page of two-byte characters may have cut one in two.
    if (mayContinue && !part.empty() && IsDBCSLeadByteEx(input.codePage, BYTE(part.back()))) {
      held = 1;
    }
    appendWide(utf8, wide_text::fromCodePage(part.substr(0, part.size() - held), input.codePage));
  }
  if (lineEnds) input.lineNotUtf8 = false;
  return part.substr(part.size() - held);
}

std::string_view takeLines(InputText& input, std::string_view bytes, bool ended,
                           std::string& utf8) {
  while (!bytes.empty()) {
    const std::size_t lineEnd = bytes.find('\n');
    const bool lineEnds = lineEnd != std::string_view::npos;
    const std::size_t size = lineEnds ? lineEnd + 1 : bytes.size();
    const std::string_view left = takeLinePart(input, bytes.substr(0, size), lineEnds, ended, utf8);
    if (!left.empty()) return left;
    bytes.remove_prefix(size);
  }
  return {};
}

}  // namespace

UINT userInputCodePage(HANDLE input) {
  const UINT console = GetConsoleCP();
  if (console != 0 && GetFileType(input) != FILE_TYPE_DISK) return console;
  DWORD ansi = 0;
  if (GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                     reinterpret_cast<LPWSTR>(&ansi), sizeof ansi / sizeof(wchar_t)) == 0 ||
      ansi == 0) {
    return CP_UTF8;
  }
  return ansi;
}

void convertInput(InputText& input, std::string_view bytes, bool ended, std::string& utf8) {
  std::string text = std::move(input.held);
  input.held.clear();
  text.append(bytes);
  if (input.form == Form::NotYetKnown && !findForm(input, text, ended)) {
    input.held = std::move(text);
    return;
  }
  std::string_view left;
  switch (input.form) {
    case Form::Utf8:
      utf8 += text;
      break;
    case Form::Utf16LittleEndian:
    case Form::Utf16BigEndian:
      left = takeUtf16(input, text, ended, utf8);
      break;
    case Form::Lines:
    case Form::NotYetKnown:
      left = takeLines(input, text, ended, utf8);
      break;
  }
  input.held = std::string(ended ? std::string_view() : left);
}
