# The build of the program directory, checked in a scratch build of another project that holds a scratch
# copy of this one (add_subdirectory) and puts its programs in a folder of its own: the supplied files go
# beside the program and building the program makes them; a record stored in the loads database survives
# a changed seed and a rebuild; a clean would remove none of the files the program writes, and the copied
# supplied files include none of them. Only the scratch folder is written, and it is removed at the end.
# usage: cmake -DFONTE=<source> -DRASCUNHO=<scratch folder> -DSQLITE3=<sqlite3> -DNINJA=<ninja>
#              -DCXX=<c++ compiler> -P PreservaArquivosDoPrograma.cmake
set(proprios Cargas.mdb Tessarindo.cfg new.dts ts_det.ent TS_DAS.ENT)
set(copia ${RASCUNHO}/tessarindo)
set(construcao ${RASCUNHO}/construcao)
set(pasta_programas programas)
set(programa ${construcao}/${pasta_programas})
set(banco ${programa}/Cargas.mdb)
set(falhas)

macro(desiste texto)
  file(REMOVE_RECURSE ${RASCUNHO})
  message(FATAL_ERROR "${texto}")
endmacro()

function(constroi)
  execute_process(COMMAND ${NINJA} -C ${construcao} ${ARGN}
    RESULT_VARIABLE r OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
  if(NOT r EQUAL 0)
    desiste("A construção de ${ARGN} falhou:\n${saida}")
  endif()
endfunction()

function(consulta variavel no)
  execute_process(COMMAND ${NINJA} -C ${construcao} -t query ${no}
    RESULT_VARIABLE r OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
  if(NOT r EQUAL 0)
    desiste("A construção não faz ${no}:\n${saida}")
  endif()
  set(${variavel} "${saida}" PARENT_SCOPE)
endfunction()

function(sql comando variavel)
  execute_process(COMMAND ${SQLITE3} -bail ${banco} "${comando}"
    RESULT_VARIABLE r OUTPUT_VARIABLE saida ERROR_VARIABLE erro OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT r EQUAL 0)
    desiste("sqlite3 falhou em ${banco}: ${erro}")
  endif()
  set(${variavel} "${saida}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${RASCUNHO})
# The project without its build folders and hidden files, so that its seed may change.
file(GLOB entradas RELATIVE ${FONTE} ${FONTE}/*)
foreach(entrada ${entradas})
  if(NOT entrada MATCHES "^[.]" AND NOT EXISTS ${FONTE}/${entrada}/CMakeCache.txt)
    file(COPY ${FONTE}/${entrada} DESTINATION ${copia})
  endif()
endforeach()
file(WRITE ${RASCUNHO}/externo/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(Externo LANGUAGES CXX)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY \${CMAKE_BINARY_DIR}/${pasta_programas})
add_subdirectory(${copia} tessarindo)
")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${RASCUNHO}/externo -B ${construcao} -G Ninja
    -DCMAKE_MAKE_PROGRAM=${NINJA} -DCMAKE_CXX_COMPILER=${CXX}
  RESULT_VARIABLE r OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(NOT r EQUAL 0)
  desiste("O projeto não se configura como parte de outro:\n${saida}")
endif()

# Building the program makes, before it, the targets of its supplied files: the copied files, the loads
# database and the report tables, which land beside it (named only: making them compiles the whole program).
consulta(programa_e_entradas ${pasta_programas}/tessarindo)
consulta(ignorado ${pasta_programas}/RPT020.dbf)
foreach(alvo recursos banco_cargas relatorios)
  if(NOT programa_e_entradas MATCHES "\n *[|][|] ([^\n]*/)?${alvo}\n")
    list(APPEND falhas "a construção do programa não passa por ${alvo}")
  endif()
endforeach()
constroi(recursos banco_cargas)
file(GLOB fornecidos LIST_DIRECTORIES false RELATIVE ${copia}/resources ${copia}/resources/*)
foreach(nome ${fornecidos} Cargas.mdb)
  if(NOT EXISTS ${programa}/${nome})
    list(APPEND falhas "${nome} não está ao lado do programa, em ${programa}")
  endif()
endforeach()

set(marca "REGISTRO DO ENGENHEIRO")
set(onde "FROM \"Revestimento\" WHERE \"Descrição\" = '${marca}'")
sql("INSERT INTO \"Revestimento\" (\"Descrição\", \"Valor\") VALUES ('${marca}', 1)" ignorado)
file(APPEND ${copia}/resources/Cargas.sql "-- semente mudada\n")
constroi(banco_cargas)
set(achados 0)
if(EXISTS ${banco})
  sql("SELECT COUNT(*) ${onde}" achados)
endif()
if(NOT achados EQUAL 1)
  list(APPEND falhas "o registro do engenheiro sumiu de ${banco} depois da construção")
endif()

# What a clean would remove, without removing it.
execute_process(COMMAND ${NINJA} -C ${construcao} -n -t clean OUTPUT_VARIABLE limpos)
foreach(nome ${proprios})
  string(REPLACE "." "[.]" padrao "${nome}")
  if(limpos MATCHES "(^|\n)Remove ([^\n]*/)?${pasta_programas}/${padrao}(\n|$)")
    list(APPEND falhas "a limpeza apagaria ${nome}")
  endif()
  if(EXISTS ${copia}/resources/${nome})
    list(APPEND falhas "a cópia dos recursos substituiria ${nome}")
  endif()
endforeach()

file(REMOVE_RECURSE ${RASCUNHO})
if(falhas)
  string(REPLACE ";" "\n" falhas "${falhas}")
  message(FATAL_ERROR "${falhas}")
endif()
