# Makes one manual page as it is installed: the version, the release date and the
# installation's data folder filled in, and with GZIP set compressed as Debian wants
# it (gzip -9n: best compression, no name or time stamp in the header).
#   cmake -DPAGE=src.1 -DOUT=dst -DVERSION=x.y.z -DDATE=yyyy-mm-dd -DDATADIR=/usr/share [-DGZIP=ON] -P man_page.cmake
# Also included by the install rules with the same variables set.
set(MERVIK_VERSION "${VERSION}")
set(MERVIK_RELEASE_DATE "${DATE}")
set(MERVIK_DATADIR "${DATADIR}")
if(GZIP)
  get_filename_component(mervik_man_name "${PAGE}" NAME)
  set(mervik_man_plain "${OUT}.tmp/${mervik_man_name}")
  configure_file("${PAGE}" "${mervik_man_plain}" @ONLY)
  execute_process(COMMAND gzip -9nc "${mervik_man_plain}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE mervik_gzip_result)
  file(REMOVE_RECURSE "${OUT}.tmp")
  if(NOT mervik_gzip_result EQUAL 0)
    message(FATAL_ERROR "gzip of ${PAGE} failed: ${mervik_gzip_result}")
  endif()
else()
  configure_file("${PAGE}" "${OUT}" @ONLY)
endif()
