// The palette's colours as the page shows them: the 16 colours of the PC's
// text palette in their usual RGB values, each with the name the page's
// style sheet knows it by. The build writes the page's palette.css from
// this table (cmake/tools/page_facts.cpp).
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/console.h"

struct PageColour {
  Colour colour;
  std::string_view name;  // the style sheet's variable: --name
  std::uint32_t rgb;
};

inline constexpr PageColour kPageColours[] = {
    {Colour::Black, "black", 0x000000},
    {Colour::Blue, "blue", 0x0000aa},
    {Colour::Green, "green", 0x00aa00},
    {Colour::Cyan, "cyan", 0x00aaaa},
    {Colour::Red, "red", 0xaa0000},
    {Colour::Magenta, "magenta", 0xaa00aa},
    {Colour::Brown, "brown", 0xaa5500},
    {Colour::LightGrey, "light-grey", 0xaaaaaa},
    {Colour::DarkGrey, "dark-grey", 0x555555},
    {Colour::LightBlue, "light-blue", 0x5555ff},
    {Colour::LightGreen, "light-green", 0x55ff55},
    {Colour::LightCyan, "light-cyan", 0x55ffff},
    {Colour::LightRed, "light-red", 0xff5555},
    {Colour::LightMagenta, "light-magenta", 0xff55ff},
    {Colour::Yellow, "yellow", 0xffff55},
    {Colour::White, "white", 0xffffff},
};
static_assert(std::size(kPageColours) == kPaletteColours);
