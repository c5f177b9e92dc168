#pragma once
#include "analysis/core/FolhaResultados.h"
#include "model/RegistrosProjeto.h"
#include "outputs/EsquemasResultados.h"
#include "outputs/ui/FigurasResultados.h"
#include "platform/ui/Janelas.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <vector>

class BotaoImagem;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QScrollArea;
class QTabWidget;
namespace TextoGuardado {
struct Campo;
}

// The results window of a scheme: the results frame with a tab per results row (flight or landing), each value
// and bar position labelled, and the plan and profile of the concept with its bar positions.
class JanelaResultados : public QWidget, public Carregavel, public FolhaResultados {
    Q_OBJECT
public:
    explicit JanelaResultados(const QString& esquema);

    QGroupBox* FrameRes;
    QTabWidget* SSTabRes;
    QTabWidget* SSTab1 = nullptr;
    QWidget* PicPlanta = nullptr;
    QLabel* ImgPlanta = nullptr;
    QWidget* PicPerfil = nullptr;
    QLabel* ImgPerfil = nullptr;
    BotaoImagem* ButtonResToCargas;
    BotaoImagem* ButtonResPrint;
    BotaoImagem* ButtonResPlot;
    // Why the results cannot be handed in while they may not; hidden otherwise.
    QLabel* Motivos;
    // The reasons shown, one per line; none hides them.
    void DefineMotivos(const QString& texto);
    // The save commands as the reasons last said them.
    bool SalvarNosMotivos = true;

    // Back to the loads window, unless the button is stopped.
    void ButtonResToCargasClick();

    void Form_Load() override;
    void Form_QueryUnload() override;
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

    // The bars each position shows (count, gauge in the file's form, spacing), as the arrangements' shown bars.
    std::vector<ArquivoProjeto::Arranjo> Mostradas() const;

    // The support names and position numbers as the boxes hold them, by box name.
    QMap<QString, QString> NomesDigitados() const;
    // Each text typed into the box of its name, as the engineer would (so it reaches the project database);
    // a box that is gone, or already shows the text, is left alone.
    void DigitaNomes(const QMap<QString, QString>& nomes);

protected:
    // The parts every results window shares (frame, tab controls, pictures, image buttons and their handlers),
    // without the rows' tabs.
    struct SemLinhas { };
    JanelaResultados(const QString& esquema, const QString& quadro, SemLinhas);
    // The tab of row k: its values, the support-name boxes of the first `ids` of them, and its bar positions,
    // each with its label and unit; the titles beside a box take `titulo` pixels.
    QWidget* Pagina(
        int k, const EsquemasResultados::Elemento& elemento, int valores, int ids, int posicoes, int titulo);
    // The pictures of the concept in force at the size given, the positions named as their number boxes hold them:
    // the plan, and the profile of row k.
    virtual QPixmap FiguraPlanta(QSize tamanho) const;
    QPixmap FiguraPerfil(int k, QSize tamanho) const;
    // The texts of the position-number boxes.
    FigurasResultados::Numeros Numeros() const;
    // The concept in force as the pictures take it: this window's scheme, stair or ramp.
    QString CodigoDasFiguras() const;
    // Mouse moves over the widget restore the results buttons.
    void RestauraAoMover(QWidget* w);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString esquema;
    // The named controls, gathered at the first look by name and again at a name not among them: a calculation
    // reaches them hundreds of times. A name that two controls share is looked for in the window, as is one not found.
    mutable QHash<QString, QPointer<QWidget>> porNome;
    QScrollArea* quadroDosMotivos;
    // The row whose profile is in view.
    int linhaDoPerfil = 1;

    QWidget* figuras();
    template <class T> T* procura(const QString& nome) const;
    void linhaDeBarras(QWidget* pagina, QBoxLayout* coluna, int k, int p);
    // The focused box's text into its field of the project database, as much as the field takes, keyed by the
    // box's name.
    void gravaCampoAtivo(const TextoGuardado::Campo& campo);
    void ajustaMotivos();
    // Each picture drawn to fit its box.
    void mostraPlanta();
    void mostraPerfil();
    void mostraFiguras();
    // The profile follows the results tab in view; other tabs keep the last one.
    void mudaPerfil(int aba);
    // Both pictures again, after a position's number changed.
    void redesenha();
    // The picture drawn again when its box no longer fits it, else centred in it.
    void ajustaFigura(QLabel* imagem);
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
