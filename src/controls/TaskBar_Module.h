#pragma once
#include <QString>

#include <vector>

// A list control as the window search fills it: items with a text and a number each.
class ListaControle {
public:
    virtual ~ListaControle() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const QString& texto) = 0;
    virtual int NewIndex() const = 0;
    virtual void SetItemData(int indice, quint64 dado) = 0;
    virtual quint64 ItemData(int indice) const = 0;
    virtual QString List(int indice) const = 0;
    virtual int ListCount() const = 0;
};

// A list that is never shown.
class ListaMemoria : public ListaControle {
public:
    void Clear() override { itens.clear(); }
    void AddItem(const QString& texto) override { itens.push_back({texto, 0}); }
    int NewIndex() const override { return int(itens.size()) - 1; }
    void SetItemData(int indice, quint64 dado) override { itens.at(indice).dado = dado; }
    quint64 ItemData(int indice) const override { return itens.at(indice).dado; }
    QString List(int indice) const override { return itens.at(indice).texto; }
    int ListCount() const override { return int(itens.size()); }

private:
    struct Item {
        QString texto;
        quint64 dado;
    };
    std::vector<Item> itens;
};

// The desktop's top-level windows: listing them and finding one by a piece of its title.
namespace TaskBar_Module {

qint16 ListaJanelas(ListaControle& lista);
// The handle of the topmost window whose title contains the text (case-sensitive); 0 when none.
quint64 ProcuraJanela(const QString& procurado, ListaControle& lista);

} // namespace TaskBar_Module
