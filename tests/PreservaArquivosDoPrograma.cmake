# The build keeps the files the program writes in its directory. A record stored in the loads database
# survives a changed seed and a rebuild; a clean would remove none of the program's files, and the
# supplied files copied at every build include none of them. The record is removed again at the end.
# usage: cmake -DCONSTRUCAO=<build> -DPROGRAMA=<bin> -DRECURSOS=<resources> -DSEMENTE=<Cargas.sql>
#              -DSQLITE3=<sqlite3> -DNINJA=<ninja> -P PreservaArquivosDoPrograma.cmake
set(proprios Cargas.mdb Tessarindo.cfg new.dts ts_det.ent TS_DAS.ENT)
set(banco ${PROGRAMA}/Cargas.mdb)
set(falhas)

function(constroi_banco)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${CONSTRUCAO} --target banco_cargas
    RESULT_VARIABLE r OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "A construção do banco de cargas falhou:\n${saida}")
  endif()
endfunction()

function(sql comando variavel)
  execute_process(COMMAND ${SQLITE3} -bail ${banco} "${comando}"
    RESULT_VARIABLE r OUTPUT_VARIABLE saida ERROR_VARIABLE erro OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "sqlite3 falhou em ${banco}: ${erro}")
  endif()
  set(${variavel} "${saida}" PARENT_SCOPE)
endfunction()

constroi_banco()
string(RANDOM LENGTH 10 ALPHABET ABCDEFGHIJKLMNOPQRSTUVWXYZ sufixo)
set(marca "REGISTRO DO ENGENHEIRO ${sufixo}")
set(onde "FROM \"Revestimento\" WHERE \"Descrição\" = '${marca}'")
sql("INSERT INTO \"Revestimento\" (\"Descrição\", \"Valor\") VALUES ('${marca}', 1)" ignorado)
file(TOUCH ${SEMENTE})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${CONSTRUCAO} --target banco_cargas
  RESULT_VARIABLE construido OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(EXISTS ${banco})
  sql("SELECT COUNT(*) ${onde}" achados)
  sql("DELETE ${onde}" ignorado)
else()
  set(achados 0)
endif()
if(NOT construido EQUAL 0)
  list(APPEND falhas "a construção depois da mudança da semente falhou:\n${saida}")
endif()
if(NOT achados EQUAL 1)
  list(APPEND falhas "o registro do engenheiro sumiu de ${banco} depois da construção")
endif()

# What a clean would remove, without removing it.
execute_process(COMMAND ${NINJA} -C ${CONSTRUCAO} -n -t clean OUTPUT_VARIABLE limpos)
foreach(nome ${proprios})
  string(REPLACE "." "[.]" padrao "${nome}")
  if(limpos MATCHES "(^|\n)Remove ([^\n]*/)?bin/${padrao}(\n|$)")
    list(APPEND falhas "a limpeza apagaria ${nome}")
  endif()
  if(EXISTS ${RECURSOS}/${nome})
    list(APPEND falhas "a cópia dos recursos substituiria ${nome}")
  endif()
endforeach()

if(falhas)
  string(REPLACE ";" "\n" falhas "${falhas}")
  message(FATAL_ERROR "${falhas}")
endif()
