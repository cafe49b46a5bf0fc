@ECHO OFF
REM PKUNZIP archive member directory, as DIZEXT.BAT calls it, by way of unzip.
REM The password keeps unzip from asking the sysop for one. With -LL, as under
REM DOS, members whose names differ only in case make one file.
unzip -qq -o -j -C -LL -P none %1 %2 -d %3 <NUL >NUL
