# What makes the page an app a phone installs: its web app manifest, and its icons baked at build
# time from the desktop icon's art (packaging/), as the desktop icons are: 192 and 512 pixels as
# drawn, 512 for a phone's own mask, 180 for the home screens that round the corners themselves,
# and 32 for the browser's tab. All of them land in the page's folder beside index.html, and
# last the service worker that keeps them for play without a network (tools/web/service-worker.mjs,
# with Workbox's build tools from npm: scripts/deps installs them for the web build).
find_program(NODE node REQUIRED)
set(DRIFTSCALE_ICON_ART ${CMAKE_SOURCE_DIR}/packaging/org.driftscale.Driftscale.svg)

function(driftscale_web_icon out art size)
  add_custom_command(OUTPUT ${out}
    COMMAND ${RSVG_CONVERT} --format=png --width=${size} --height=${size} --output=${out} ${art}
    DEPENDS ${art} COMMENT "Baking the page's icon ${out}" VERBATIM)
endfunction()

function(driftscale_web_app target)
  set(page ${CMAKE_BINARY_DIR}/page)
  set(maskable ${CMAKE_BINARY_DIR}/web-icons/maskable.svg)
  add_custom_command(OUTPUT ${maskable}
    COMMAND ${CMAKE_COMMAND} -DIN=${DRIFTSCALE_ICON_ART} -DOUT=${maskable} -P ${CMAKE_SOURCE_DIR}/cmake/MaskableIcon.cmake
    DEPENDS ${DRIFTSCALE_ICON_ART} ${CMAKE_SOURCE_DIR}/cmake/MaskableIcon.cmake VERBATIM)
  driftscale_web_icon(${page}/icon-192.png ${DRIFTSCALE_ICON_ART} 192)
  driftscale_web_icon(${page}/icon-512.png ${DRIFTSCALE_ICON_ART} 512)
  driftscale_web_icon(${page}/favicon-32.png ${DRIFTSCALE_ICON_ART} 32)
  driftscale_web_icon(${page}/icon-maskable-512.png ${maskable} 512)
  driftscale_web_icon(${page}/apple-touch-icon.png ${maskable} 180)
  add_custom_command(OUTPUT ${page}/manifest.webmanifest
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/app/browser/manifest.webmanifest ${page}/manifest.webmanifest
    DEPENDS ${CMAKE_SOURCE_DIR}/app/browser/manifest.webmanifest VERBATIM)
  set(app_files ${page}/icon-192.png ${page}/icon-512.png ${page}/favicon-32.png ${page}/icon-maskable-512.png
    ${page}/apple-touch-icon.png ${page}/manifest.webmanifest)
  # Made again whenever the page is linked again (a changed script, asset or frame) or a file above changes.
  set(worker_tool ${CMAKE_SOURCE_DIR}/tools/web/service-worker.mjs)
  add_custom_command(OUTPUT ${page}/sw.js
    COMMAND ${NODE} ${worker_tool} ${page}
    DEPENDS ${target} ${app_files} ${worker_tool} ${CMAKE_SOURCE_DIR}/tools/web/package-lock.json
    COMMENT "Writing the page's service worker" VERBATIM)
  add_custom_target(${target}_app ALL DEPENDS ${app_files} ${page}/sw.js)
endfunction()
