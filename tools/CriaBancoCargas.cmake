# Makes the loads database from its seed when the file does not exist. An existing file holds the
# engineer's records: it is never replaced, and a seed that fails leaves no file behind.
# usage: cmake -DSQLITE3=<sqlite3> -DSEMENTE=<Cargas.sql> -DBANCO=<Cargas.mdb> -P CriaBancoCargas.cmake
if(EXISTS "${BANCO}")
  return()
endif()
set(novo "${BANCO}.novo")
file(REMOVE "${novo}")
execute_process(COMMAND "${SQLITE3}" -bail "${novo}" ".read '${SEMENTE}'"
  RESULT_VARIABLE resultado ERROR_VARIABLE erro)
if(NOT resultado EQUAL 0)
  file(REMOVE "${novo}")
  message(FATAL_ERROR "Não foi possível criar ${BANCO} a partir de ${SEMENTE}: ${erro}")
endif()
# A database made meanwhile by someone else stays as it is.
file(RENAME "${novo}" "${BANCO}" NO_REPLACE RESULT renomeado)
file(REMOVE "${novo}")
if(NOT renomeado STREQUAL "0" AND NOT EXISTS "${BANCO}")
  message(FATAL_ERROR "Não foi possível criar ${BANCO}: ${renomeado}")
endif()
