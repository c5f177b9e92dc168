#pragma once
#include <QString>

// The results window as the calculation sees it: its fields by name ("tsRESREAMOMVAL13"),
// and the item lists of the bar lists ("tsRESARMNB21").
class FolhaResultados {
public:
    virtual ~FolhaResultados() = default;
    virtual QString Texto(const QString& campo) const = 0;
    virtual void DefineTexto(const QString& campo, const QString& texto) = 0;

    virtual void LimpaLista(const QString& campo) = 0;
    virtual void AdicionaItem(const QString& campo, const QString& item) = 0;
    virtual int NumeroItens(const QString& campo) const = 0;
    virtual QString Item(const QString& campo, int indice) const = 0;
    // The chosen item; -1 when none.
    virtual int Indice(const QString& campo) const = 0;
    virtual void DefineIndice(const QString& campo, int indice) = 0;
    virtual void Habilita(const QString& campo, bool habilitado) = 0;
};
