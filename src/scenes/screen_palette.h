#pragma once

#include "platform/render/draw_list.h"

// The colours the screens built in code share: dark ink on the light panels, a softer ink for secondary
// lines, white captions, and the gold of crowns and highlights.
namespace screen_palette {
inline constexpr platform::Color kInk{0.16f, 0.2f, 0.3f, 1};
inline constexpr platform::Color kSoftInk{0.33f, 0.38f, 0.5f, 1};
inline constexpr platform::Color kWhite{1, 1, 1, 1};
inline constexpr platform::Color kGold{0.98f, 0.78f, 0.2f, 1};
} // namespace screen_palette
