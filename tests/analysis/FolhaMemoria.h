#pragma once
#include "analysis/core/FolhaResultados.h"

#include <QMap>
#include <QStringList>

// A results sheet in memory. A list behaves as the results window's: items added do not select
// anything, choosing an item sets the list's text to it. Enabled states are kept only once set.
class FolhaMemoria : public FolhaResultados {
public:
    QMap<QString, QString> textos;
    QMap<QString, QStringList> listas;
    QMap<QString, int> indices;
    QMap<QString, bool> habilitados;
    // Every field written, in order (texts, items and choices).
    QStringList escritas;

    QString Texto(const QString& campo) const override { return textos.value(campo); }
    void DefineTexto(const QString& campo, const QString& texto) override
    {
        textos[campo] = texto;
        escritas << campo;
    }

    void LimpaLista(const QString& campo) override
    {
        listas.remove(campo);
        indices.remove(campo);
    }
    void AdicionaItem(const QString& campo, const QString& item) override
    {
        listas[campo] << item;
        escritas << campo;
    }
    int NumeroItens(const QString& campo) const override { return int(listas.value(campo).size()); }
    QString Item(const QString& campo, int indice) const override
    {
        const QStringList itens = listas.value(campo);
        return indice >= 0 && indice < itens.size() ? itens[indice] : QString();
    }
    int Indice(const QString& campo) const override { return indices.value(campo, -1); }
    void DefineIndice(const QString& campo, int indice) override
    {
        indices[campo] = indice;
        textos[campo] = Item(campo, indice);
        escritas << campo;
    }
    void Habilita(const QString& campo, bool habilitado) override { habilitados[campo] = habilitado; }
};
