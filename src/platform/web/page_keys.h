// The keys the page hands over to the program, by number: the editing keys
// of the shared line editing (EditKey, line_editing.h) as their own numbers,
// and the page's own keys after them. The page's JavaScript takes the
// numbers and names from these tables, written into a module of its own by
// the build (cmake/tools/page_facts.cpp).
#pragma once

#include <iterator>
#include <string_view>

#include "platform/shared/line_editing.h"
#include "platform/web/named_numbers.h"

struct EditKeyName {
  EditKey value;
  std::string_view name;
};

// Every editing key once, with its name on the page.
inline constexpr EditKeyName kEditKeyNames[] = {
    {EditKey::Left, "Left"}, {EditKey::Right, "Right"},         {EditKey::Home, "Home"},
    {EditKey::End, "End"},   {EditKey::Backspace, "Backspace"}, {EditKey::Delete, "Delete"},
    {EditKey::Up, "Up"},     {EditKey::Down, "Down"},           {EditKey::Clear, "Clear"},
};
static_assert(namesEveryNumberOnce(kEditKeyNames));
inline constexpr int kEditKeys = int(std::size(kEditKeyNames));

enum class PageKey {
  Text = kEditKeys,  // typed or pasted characters, in the buffer: the whole text or its last piece
  Enter,
  Break,      // Ctrl+C
  EndOfFile,  // Ctrl+D
  TextPiece,  // a piece of a longer text, more of it to come
};

struct PageKeyName {
  PageKey value;
  std::string_view name;
};

// Every key of the page's own once, with its name on the page.
inline constexpr PageKeyName kPageKeyNames[] = {
    {PageKey::Text, "Text"},           {PageKey::Enter, "Enter"},         {PageKey::Break, "Break"},
    {PageKey::EndOfFile, "EndOfFile"}, {PageKey::TextPiece, "TextPiece"},
};
static_assert(namesEveryNumberOnce(kPageKeyNames, kEditKeys));
