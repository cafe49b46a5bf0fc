@ECHO OFF
REM PKUNZIP archive member directory, as DIZEXT.BAT calls it, by way of unzip.
REM The password keeps unzip from asking the sysop for one.
unzip -qq -o -j -C -P none %1 %2 -d %3 <NUL >NUL
