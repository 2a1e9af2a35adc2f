# Compiles one language's catalogue (a gettext .po file) into the table the game reads (a .mo file)
# with GNU gettext's msgfmt, and checks it as msgfmt --check-format and --check-domain do: a
# translation whose "{placeholders}" differ from its English text's (the entries the template flags
# python-brace-format) fails, naming the file, the line and the placeholder. Untranslated and fuzzy
# entries are left out of the table, so the game shows them in English.
# Run as: cmake -DMSGFMT=<msgfmt> -DPO=<file.po> -DMO=<file.mo> -P CompileCatalogue.cmake
foreach(needed MSGFMT PO MO)
  if(NOT DEFINED ${needed})
    message(FATAL_ERROR "CompileCatalogue.cmake needs -D${needed}=...")
  endif()
endforeach()
execute_process(
  COMMAND ${MSGFMT} --check-format --check-domain --output-file=${MO} ${PO}
  RESULT_VARIABLE failed)
if(failed)
  file(REMOVE ${MO})
  message(FATAL_ERROR "The catalogue ${PO} cannot be used (msgfmt says why, above)")
endif()
