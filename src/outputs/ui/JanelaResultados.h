#pragma once
#include "analysis/core/FolhaResultados.h"
#include "platform/ui/Janelas.h"

#include <QWidget>

class BotaoImagem;
class QTabWidget;

// The results window of a scheme: a tab per results row (flight or landing) with its values,
// support names and bar positions, then the quantities tab.
class JanelaResultados : public QWidget, public Carregavel, public FolhaResultados {
    Q_OBJECT
public:
    explicit JanelaResultados(const QString& esquema);

    QTabWidget* SSTabRes;
    BotaoImagem* ButtonResToCargas;
    BotaoImagem* ButtonResPrint;
    BotaoImagem* ButtonResPlot;

    // Back to the loads window, unless the button is stopped.
    void ButtonResToCargasClick();

    void Form_Load() override;
    void Form_Unload() override;
    void Form_Activate() override;

    QString Texto(const QString& campo) const override;
    void DefineTexto(const QString& campo, const QString& texto) override;
    void LimpaLista(const QString& campo) override;
    void AdicionaItem(const QString& campo, const QString& item) override;
    int NumeroItens(const QString& campo) const override;
    QString Item(const QString& campo, int indice) const override;
    int Indice(const QString& campo) const override;
    void DefineIndice(const QString& campo, int indice) override;
    void Habilita(const QString& campo, bool habilitado) override;

protected:
    // The parts every results window shares (name, font, tab control, image buttons and their handlers),
    // without the layout.
    struct SemLeiaute { };
    JanelaResultados(const QString& esquema, SemLeiaute);
    // Mouse moves over the widget restore the results buttons.
    void RestauraAoMover(QWidget* w);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* linha(const QString& codigo, int k);
    QWidget* consumo(const QString& codigo);
};

// One class per scheme, so that each scheme has its own window.
template <int Esquema> class ESTx : public JanelaResultados {
public:
    ESTx()
        : JanelaResultados(QStringLiteral("%1").arg(Esquema, 2, 10, QLatin1Char('0')))
    {
    }
};

using ESTx00 = ESTx<0>;
using ESTx01 = ESTx<1>;
using ESTx02 = ESTx<2>;
using ESTx03 = ESTx<3>;
using ESTx10 = ESTx<10>;
using ESTx11 = ESTx<11>;
using ESTx12 = ESTx<12>;
using ESTx13 = ESTx<13>;
using ESTx21 = ESTx<21>;
using ESTx30 = ESTx<30>;
using ESTx31 = ESTx<31>;
using ESTx32 = ESTx<32>;
using ESTx40 = ESTx<40>;
using ESTx41 = ESTx<41>;
using ESTx50 = ESTx<50>;
using ESTx51 = ESTx<51>;
using ESTx52 = ESTx<52>;
