#pragma once
#include <QString>

// What a file or database writer returns instead of raising: error number 0 on success.
struct ResultadoArquivo {
    qint16 Numero = 0;
    QString Descricao;
    QString Arquivo;
};
