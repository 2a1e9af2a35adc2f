# Writes the ghost of a fish's picture: its shape's edge as a pale line over a faint fill of the
# shape, the whole picture nested under an SVG filter (rsvg-convert bakes it like any other).
# The ring is the shape less itself worn away by 14 px of the fish's own picture: the bodies and
# tails share one scale (400 px a world unit), so every fish and its tail get the same line, about
# 4 px on a 1080-line screen.
# Run as: cmake -DSOURCE=<fish part .svg> -DOUTPUT=<ghost .svg> -P GhostOutline.cmake
file(READ "${SOURCE}" picture)
string(FIND "${picture}" "<svg" start)
string(SUBSTRING "${picture}" ${start} -1 picture)
if(NOT picture MATCHES "width=\"([0-9]+)\" height=\"([0-9]+)\"")
  message(FATAL_ERROR "${SOURCE}: no width and height to draw its ghost at")
endif()
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
file(WRITE "${OUTPUT}" "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" \
width=\"${width}\" height=\"${height}\" viewBox=\"0 0 ${width} ${height}\">
  <defs>
    <filter id=\"ghost\" x=\"0\" y=\"0\" width=\"100%\" height=\"100%\">
      <feMorphology in=\"SourceAlpha\" operator=\"erode\" radius=\"14\" result=\"inner\"/>
      <feComposite in=\"SourceAlpha\" in2=\"inner\" operator=\"out\" result=\"ring\"/>
      <feFlood flood-color=\"#f2fdff\"/>
      <feComposite in2=\"ring\" operator=\"in\" result=\"line\"/>
      <feFlood flood-color=\"#bdefff\" flood-opacity=\"0.3\"/>
      <feComposite in2=\"SourceAlpha\" operator=\"in\" result=\"fill\"/>
      <feMerge><feMergeNode in=\"fill\"/><feMergeNode in=\"line\"/></feMerge>
    </filter>
  </defs>
  <g filter=\"url(#ghost)\">
${picture}
  </g>
</svg>
")
