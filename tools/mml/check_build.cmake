# What mml promises a person at a terminal, on the sample course (SOURCE, UTF-8):
# - with --encoding utf-8 it builds from the UTF-8 source the very library the GBK source
#   builds, making the missing folder; without it, that source is refused with its line;
# - a build that fails on a missing source leaves the library there byte for byte;
# - list and page tell a missing index from a damaged one, and a missing page from a page
#   whose data is missing.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/gbk ${WORK}/utf8 ${WORK}/damaged ${WORK}/cut)
file(COPY_FILE ${SOURCE} ${WORK}/utf8/pages.txt)
find_program(ICONV iconv REQUIRED)
execute_process(COMMAND ${ICONV} -f UTF-8 -t GBK ${SOURCE} OUTPUT_FILE ${WORK}/gbk/pages.txt
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "iconv cannot make the GBK source")
endif()

# Runs mml in WORK/dir, wants the exit status and, where given, stderr or stdout to match.
function(mml dir want)
  cmake_parse_arguments(M "" "ERR;OUT" "ARGS" ${ARGN})
  execute_process(COMMAND ${MML} ${M_ARGS} WORKING_DIRECTORY ${WORK}/${dir}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL want OR (M_ERR AND NOT err MATCHES "${M_ERR}")
     OR (M_OUT AND NOT out MATCHES "${M_OUT}"))
    message(FATAL_ERROR "mml ${M_ARGS} in ${dir}: want exit ${want}, stderr ~ '${M_ERR}', "
                        "stdout ~ '${M_OUT}'\nexit: ${rc}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endfunction()

function(same a b)
  foreach(file MML.idx MML.dat)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${a}/${file}
                            ${WORK}/${b}/${file} RESULT_VARIABLE differ)
    if(differ)
      message(FATAL_ERROR "${a}/${file} and ${b}/${file} differ")
    endif()
  endforeach()
endfunction()

mml(gbk 0 ARGS build out/lib Sample pages.txt)
mml(utf8 0 ARGS build --encoding utf-8 out/lib Sample pages.txt)
same(gbk/out/lib utf8/out/lib)

# UTF-8 Chinese is often valid GBK: the sample's line 4 is, its line 5 is not; 提示 is.
mml(utf8 1 ARGS build refused Sample pages.txt
    ERR "pages.txt:5: not valid GBK \\(byte 0xAC\\); for a UTF-8 source give --encoding utf-8")
file(WRITE ${WORK}/utf8/hint.txt "<page=Hint>\n提示\n</page>\n")
mml(utf8 1 ARGS build refused Sample hint.txt
    ERR "hint.txt:2: reads as UTF-8, not GBK: give --encoding utf-8")
mml(gbk 1 ARGS build --encoding utf-8 refused Sample pages.txt
    ERR "pages.txt:4: not valid UTF-8")
if(EXISTS ${WORK}/utf8/refused OR EXISTS ${WORK}/gbk/refused)
  message(FATAL_ERROR "a refused build made its folder")
endif()

mml(gbk 1 ARGS build out/lib Other pages.txt missing.txt
    ERR "missing.txt: No such file.*nothing written to")
same(gbk/out/lib utf8/out/lib)

mml(gbk 0 ARGS list out/lib OUT "^title Sample, 640 x 480, style 1, 3 pages\nEnd ")
mml(gbk 1 ARGS list nowhere ERR "no folder .*/gbk/nowhere")
mml(gbk 1 ARGS list . ERR "no page library in .*: .*MML.idx is missing")
file(WRITE ${WORK}/damaged/MML.idx "too short")
mml(damaged 1 ARGS list . ERR "MML.idx is damaged: 9 bytes, short of the 142 of its header")

file(COPY_FILE ${WORK}/gbk/out/lib/MML.idx ${WORK}/cut/MML.idx)
mml(cut 1 ARGS page . Next ERR "page Next is in the index, but .*MML.dat is missing")
file(WRITE ${WORK}/cut/MML.dat "")
mml(cut 1 ARGS page . Next ERR "the data of page Next is missing from .*MML.dat: the index puts")
mml(cut 1 ARGS page . Nowhere ERR "no page Nowhere in .*MML.idx")
mml(gbk 0 ARGS page out/lib nExT OUT "Start")
