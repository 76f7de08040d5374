# Builds the Portuguese Qt catalogue from the system's complete qt_pt_PT catalogue.
# That catalogue predates Qt's current split: its standard-button texts sit under the
# QDialogButtonBox context, while Qt now asks QPlatformTheme for them. Copying that context
# under the new name keeps the Yes/No/Cancel buttons of message boxes Portuguese.
#
# cmake -DLCONVERT=... -DLRELEASE=... -DSOURCE=qt_pt_PT.qm -DWORK=dir -DOUTPUT=qtbase_pt_PT.qm -P ...
execute_process(COMMAND ${LCONVERT} -i ${SOURCE} -o ${WORK}/qt_pt_PT.ts RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lconvert failed on ${SOURCE}")
endif()
file(READ ${WORK}/qt_pt_PT.ts ts)
string(REGEX MATCH "<context>[ \t\r\n]*<name>QDialogButtonBox</name>.*" buttons "${ts}")
string(FIND "${buttons}" "</context>" end)
if(end GREATER 0)
    math(EXPR end "${end} + 10")
    string(SUBSTRING "${buttons}" 0 ${end} buttons)
    string(REPLACE "<name>QDialogButtonBox</name>" "<name>QPlatformTheme</name>" buttons "${buttons}")
    string(REPLACE "</TS>" "${buttons}\n</TS>" ts "${ts}")
endif()
file(WRITE ${WORK}/qtbase_pt_PT.ts "${ts}")
execute_process(COMMAND ${LRELEASE} -silent ${WORK}/qtbase_pt_PT.ts -qm ${OUTPUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lrelease failed on the Portuguese Qt catalogue")
endif()
