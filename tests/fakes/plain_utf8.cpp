/*
 * Joins the stored encoding of every byte, read as unsigned so that 0x80 and above don't turn
 * negative.
 */
#include "fakes/plain_utf8.h"

#include "text/utf8.h"

std::string plainUtf8(std::string_view mazovia) {
  std::string out;
  for (const char c : mazovia) {
    const utf8::Encoded& e = utf8::encode(static_cast<unsigned char>(c));
    out.append(e.bytes, e.length);
  }
  return out;
}
