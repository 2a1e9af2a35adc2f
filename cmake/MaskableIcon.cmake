# cmake -DIN=icon.svg -DOUT=maskable.svg -P MaskableIcon.cmake
# The icon as a phone masks it (a circle, a squircle, a rounded square of its own choosing): the
# icon's art drawn at 80 % in the middle, inside the part every mask keeps, on a square of the
# icon's teal sea filled to the edges.
file(READ ${IN} art)
string(REGEX REPLACE "<svg[^>]*>" "" art "${art}")
string(REPLACE "</svg>" "" art "${art}")
file(WRITE ${OUT} "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">
  <rect width=\"256\" height=\"256\" fill=\"#2ec4b6\"/>
  <g transform=\"translate(25.6 25.6) scale(0.8)\">${art}</g>
</svg>
")
