#pragma once

namespace brindle
{
/** The watermark of the transient display: a drum's rim and lugs, around one hit and its dying ripples. */
inline constexpr auto emblemSvg = R"(
<svg viewBox="0 0 100 100">
  <path fill="#27374D" fill-rule="evenodd" d="
    M50 0 A50 50 0 0 1 50 100 A50 50 0 0 1 50 0 Z
    M50 4 A46 46 0 0 1 50 96 A46 46 0 0 1 50 4 Z
    M47 7 H53 V13 H47 Z  M47 87 H53 V93 H47 Z  M7 47 H13 V53 H7 Z  M87 47 H93 V53 H87 Z
    M18 47 H26 L35 18 L46 67 L54 36 L62 55 L68 45 L72 47 H82 V53 H70 L61 66 L55 51 L45 84 L34 40 L30 53 H18 Z"/>
</svg>)";
} // namespace brindle
