#include "controls/TaskBar_Module.h"

#include "platform/AreaDeTrabalho.h"

#include <QCoreApplication>

namespace TaskBar_Module {

qint16 ListaJanelas(ListaControle& lista)
{
    lista.Clear();
    for (const AreaDeTrabalho::Janela& janela : AreaDeTrabalho::Atual().JanelasDeTopo()) {
        if (!janela.titulo.isEmpty()) {
            lista.AddItem(janela.titulo);
            lista.SetItemData(lista.NewIndex(), janela.handle);
        }
        QCoreApplication::processEvents();
    }
    return qint16(lista.ListCount());
}

quint64 ProcuraJanela(const QString& procurado, ListaControle& lista)
{
    ListaJanelas(lista);
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.List(i).contains(procurado, Qt::CaseSensitive))
            return lista.ItemData(i);
    return 0;
}

} // namespace TaskBar_Module
