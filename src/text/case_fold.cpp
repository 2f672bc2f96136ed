#include "text/case_fold.h"

void foldLineToLower(ShortString& text) {
  for (int i = 0; i < text.length; ++i) {
    text.bytes[i] = static_cast<char>(foldToLower(static_cast<unsigned char>(text.bytes[i])));
  }
}

void finishReply(ShortString& reply) {
  foldLineToLower(reply);
  if (reply.length > 0) {
    reply.bytes[0] = static_cast<char>(foldToUpper(static_cast<unsigned char>(reply.bytes[0])));
  }
}
