#include "platform/ui/Janelas.h"

#include <QMdiSubWindow>

#include <unordered_map>

namespace Janelas {
namespace {
std::unordered_map<std::type_index, QPointer<QWidget>>& registros()
{
    static std::unordered_map<std::type_index, QPointer<QWidget>> r;
    return r;
}

const char* const Saindo = "tessarindo_saindo";
} // namespace

QPointer<QWidget>& Registro(std::type_index classe)
{
    return registros()[classe];
}

void Descarrega(QWidget* janela)
{
    if (!janela || janela->property(Saindo).toBool())
        return;
    janela->setProperty(Saindo, true);
    if (auto* c = dynamic_cast<Carregavel*>(janela))
        c->Form_Unload();
    Registro(typeid(*janela)) = nullptr;
    // Destroyed once the event that unloads it is over: it may be unloading itself.
    QWidget* topo = qobject_cast<QMdiSubWindow*>(janela->parentWidget()) ? janela->parentWidget() : janela;
    topo->hide();
    topo->deleteLater();
}

void DescarregaTodas()
{
    std::vector<QPointer<QWidget>> janelas;
    for (auto& [classe, janela] : registros())
        if (janela)
            janelas.push_back(janela);
    for (QPointer<QWidget>& j : janelas)
        Descarrega(j);
}

} // namespace Janelas
