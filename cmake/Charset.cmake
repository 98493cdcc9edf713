# The system's strings are GBK bytes at run time: string literals are compiled from UTF-8
# into GB18030, which equals GBK on every GBK character. A compiler that cannot do that
# (clang knows only UTF-8) cannot build the suite, except the fuzz targets, whose readers do
# not depend on literal bytes beyond ASCII.
include(CheckCXXSourceCompiles)
if(NOT SUITE_FUZZ)
  set(CMAKE_REQUIRED_FLAGS "-finput-charset=UTF-8 -fexec-charset=GB18030")
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([=[
#include <chrono>
#include <string>
constexpr char k[] = "提示";
static_assert(sizeof k == 5 && static_cast<unsigned char>(k[0]) == 0xCC, "GBK bytes");
int main() { return std::string(k).size() == 4 ? 0 : 1; }
]=] SUITE_HAS_GB18030_LITERALS)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_QUIET)
  if(NOT SUITE_HAS_GB18030_LITERALS)
    message(FATAL_ERROR
      "${CMAKE_CXX_COMPILER} cannot compile string literals into the GB18030 execution "
      "character set (-fexec-charset=GB18030). The suite's texts are GBK bytes at run time; "
      "build it with GCC (g++ 12 or later, with glibc's iconv).")
  endif()
endif()
