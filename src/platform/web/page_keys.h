// The keys the page hands over to the program, by number. The page's
// JavaScript takes the numbers and names from this table, written into a
// module of its own by the build (cmake/tools/page_facts.cpp).
#pragma once

#include <string_view>

#include "platform/web/named_numbers.h"

enum class PageKey {
  Text = 0,  // typed or pasted characters, in the buffer: the whole text or its last piece
  Left,
  Right,
  Home,
  End,
  Backspace,
  Delete,
  Up,
  Down,
  Enter,
  Break,      // Ctrl+C
  EndOfFile,  // Ctrl+D
  TextPiece,  // a piece of a longer text, more of it to come
};

struct PageKeyName {
  PageKey value;
  std::string_view name;
};

// Every key once, with its name on the page.
inline constexpr PageKeyName kPageKeyNames[] = {
    {PageKey::Text, "Text"},           {PageKey::Left, "Left"},   {PageKey::Right, "Right"},
    {PageKey::Home, "Home"},           {PageKey::End, "End"},     {PageKey::Backspace, "Backspace"},
    {PageKey::Delete, "Delete"},       {PageKey::Up, "Up"},       {PageKey::Down, "Down"},
    {PageKey::Enter, "Enter"},         {PageKey::Break, "Break"}, {PageKey::EndOfFile, "EndOfFile"},
    {PageKey::TextPiece, "TextPiece"},
};
static_assert(namesEveryNumberOnce(kPageKeyNames));
