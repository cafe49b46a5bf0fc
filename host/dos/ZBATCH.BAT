@ECHO OFF
REM ZBATCH port log file...
REM Sends the files by ZMODEM and logs each as "OK file", or as "NO file" when the
REM batch did not finish. In BPROT.DAT: name column 4, code column 1, success OK.
IF "%1"=="/LOG" GOTO LOG
SET ZSELF=%0
SET ZPORT=COM%1
SET ZLOG=%2
SET ZFILES=

:GATHER
SET ZFILES=%ZFILES% %3
SHIFT
IF NOT "%3"=="" GOTO GATHER

SET ZRESULT=OK
sz -q -b %ZFILES% <%ZPORT% >%ZPORT%
IF ERRORLEVEL 1 SET ZRESULT=NO
%ZSELF% /LOG %ZFILES%

:LOG
ECHO %ZRESULT% %2>>%ZLOG%
SHIFT
IF NOT "%2"=="" GOTO LOG
