@ECHO OFF
REM ZBATCH port log file...
REM Sends the files by ZMODEM and logs each as "OK file", or as "NO file" when it
REM is missing or the batch did not finish.
REM In BPROT.DAT: name column 4, code column 1, and OK means success.
IF "%1"=="/LOG" GOTO LOG
SET ZPORT=COM%1
SET ZLOG=%2
SET ZSELF=%0
SET ZFILES=

:GATHER
IF EXIST %3 SET ZFILES=%ZFILES% %3
IF NOT EXIST %3 ECHO NO %3>>%ZLOG%
SHIFT
IF NOT "%3"=="" GOTO GATHER
IF "%ZFILES%"=="" EXIT

SET ZRESULT=OK
sz -q -b %ZFILES% <%ZPORT% >%ZPORT%
IF ERRORLEVEL 1 SET ZRESULT=NO
%ZSELF% /LOG %ZFILES%

:LOG
ECHO %ZRESULT% %2>>%ZLOG%
SHIFT
IF NOT "%2"=="" GOTO LOG
