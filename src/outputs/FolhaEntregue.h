#pragma once
#include "analysis/core/FolhaResultados.h"
#include "model/RegistrosProjeto.h"

#include <vector>

// The results as they are handed in (the report table, the exchange file, the quantities): the fields of the
// results window, except each position's count, gauge and spacing, which are the bars the record of the last
// calculation holds as accepted. What is written goes to the window.
class FolhaEntregue : public FolhaResultados {
public:
    FolhaEntregue(FolhaResultados& janela, std::vector<ArquivoProjeto::Arranjo> arranjos);

    QString Texto(const QString& campo) const override;
    void DefineTexto(const QString& campo, const QString& texto) override;
    void LimpaLista(const QString& campo) override;
    void AdicionaItem(const QString& campo, const QString& item) override;
    int NumeroItens(const QString& campo) const override;
    QString Item(const QString& campo, int indice) const override;
    int Indice(const QString& campo) const override;
    void DefineIndice(const QString& campo, int indice) override;
    void Habilita(const QString& campo, bool habilitado) override;

private:
    FolhaResultados& janela;
    std::vector<ArquivoProjeto::Arranjo> arranjos;
};

// A gauge as the file keeps it, whatever the decimal style it was shown in: "6,3" and "6.3" are both "6.3".
QString BitolaNoArquivo(const QString& mostrada);
