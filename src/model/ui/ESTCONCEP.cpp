#include "model/ui/ESTCONCEP.h"

#include "arquivos/Trecho.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/JanelaPrincipal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/Etapas.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/Associacoes.h"
#include "model/ui/DisposicaoGeometria.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/PicArt.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "platform/Mensagens.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
const QStringList Variantes[] = {
    {"Armada Longitudinalmente", "Armada Transversalmente", "Armada em Cruz", "Armada em Balanço"},
    {"com 4 (quatro) vigas de apoio", "com 3 (três) vigas de apoio"},
    {"com 5 (cinco) vigas de apoio", "com 4 (quatro) vigas de apoio", "com 3 (três) vigas de apoio"},
    {"com 6 (seis) vigas de apoio", "com 4 (quatro) vigas de apoio"},
    {"com 5 (cinco) vigas de apoio", "com 3 (três) vigas de apoio", "com 2 (duas) vigas de apoio"},
};

QComboBox* lista(QWidget* pai, const char* nome, int esquerda, int largura)
{
    auto* l = new QComboBox(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(esquerda, 10, largura, 22);
    return l;
}

void seleciona(QComboBox* l, int indice)
{
    l->setCurrentIndex(indice);
}
} // namespace

ESTCONCEP::ESTCONCEP()
{
    setObjectName(QStringLiteral("ESTCONCEP"));
    setWindowTitle(QStringLiteral("Concepção Estrutural"));
    // The design client area, 9435 x 5040 twips: every step window takes this window's size.
    setFixedSize(9435 / 15, 5040 / 15);
    setMouseTracking(true);

    for (int i = 0; i < 3; ++i) {
        Picture1[i] = new QFrame(this);
        Picture1[i]->setObjectName(QStringLiteral("Picture1"));
        Picture1[i]->setProperty("Index", i);
        Picture1[i]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        Picture1[i]->setStyleSheet(QStringLiteral("background: #808080;"));
    }
    Picture1[0]->setGeometry(8, 4, width() - 16, 3);
    Picture1[1]->setGeometry(8, 36, width() - 16, 3);
    Picture1[2]->setGeometry(8, 12, 18, 18);

    tsCONESTTIP1 = lista(this, "tsCONESTTIP1", 32, 90);
    tsCONESTTIP2 = lista(this, "tsCONESTTIP2", 128, 220);
    tsCONESTTIP3 = lista(this, "tsCONESTTIP3", 354, width() - 362);
    tsCONESTTIP1->addItems({"Escada", "Rampa"});
    tsCONESTTIP2->addItems(
        {"com Lance Único sem Patamar", "com Lance Único e Patamar", "em L", "em U", "em O", "com Lances Adjacentes"});
    for (QComboBox* l : {tsCONESTTIP1, tsCONESTTIP2})
        l->setCurrentIndex(-1);
    connect(tsCONESTTIP1, &QComboBox::currentIndexChanged, this, &ESTCONCEP::tipoClick);
    connect(tsCONESTTIP2, &QComboBox::currentIndexChanged, this, &ESTCONCEP::formaClick);
    connect(tsCONESTTIP3, &QComboBox::currentIndexChanged, this, &ESTCONCEP::mostraFigura);
    for (QComboBox* l : {tsCONESTTIP1, tsCONESTTIP2, tsCONESTTIP3})
        l->installEventFilter(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 46, PicArt::Tamanho.width(), PicArt::Tamanho.height());
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setToolTip(QStringLiteral("Clique para ver a próxima concepção; com o botão direito, a anterior"));
    Image1->installEventFilter(this);

    ButtonConcepToObrig = new BotaoImagem(QStringLiteral("ButtonConcepToObrig"), this);
    ButtonConcepToObrig->move(width() - 36, height() - 36);
    connect(ButtonConcepToObrig, &BotaoImagem::MouseMove, this, [this] {
        if (ButtonConcepToObrig->EstadoBotaoImagem == QLatin1String("WAIT"))
            EstadoBotao(ButtonConcepToObrig, QStringLiteral("NEXT"));
    });
    connect(ButtonConcepToObrig, &BotaoImagem::MouseDown, this, [this] {
        if (ButtonConcepToObrig->EstadoBotaoImagem == QLatin1String("NEXT"))
            ButtonConcepToObrig->DefineBorda(true);
        else
            Mensagens::Atual().Beep();
    });
    connect(ButtonConcepToObrig, &BotaoImagem::MouseUp, this, [this] {
        if (ButtonConcepToObrig->EstadoBotaoImagem == QLatin1String("NEXT"))
            ButtonConcepToObrig->DefineBorda(false);
    });
    connect(ButtonConcepToObrig, &BotaoImagem::Click, this, [this] {
        if (ButtonConcepToObrig->EstadoBotaoImagem == QLatin1String("NEXT"))
            ButtonConcepToObrigClick();
    });
}

void ESTCONCEP::Form_Load()
{
    JanelaPrincipal::Atual().AdicionaFilha(this);
    TModeloEscada& m = ModeloEscada;
    if (m.CodigoConcepcao.isEmpty()) {
        m.CodigoConcepcao = QStringLiteral("020");
        m.TIP1 = QStringLiteral("0");
        m.TIP2 = QStringLiteral("2");
        m.TIP3 = QStringLiteral("0");
    }
    seleciona(tsCONESTTIP1, m.CodigoConcepcao.mid(0, 1).toInt());
    seleciona(tsCONESTTIP2, m.CodigoConcepcao.mid(1, 1).toInt());
    seleciona(tsCONESTTIP3, m.CodigoConcepcao.mid(2, 1).toInt());
}

void ESTCONCEP::Form_Activate()
{
    EstadoBotao(JanelaPrincipal::Atual().BotaoDaBarra(JanelaPrincipal::Botao::Concepcao), QStringLiteral("WAIT"));
    ESTCONCEPMouseMove();
}

void ESTCONCEP::Form_QueryUnload()
{
    // The concept stays applied, as applying it leaves it: the geometry, loads and results it takes with it start
    // afresh, and the project keeps none of what they showed; without its geometry, nothing to save until it is given.
    Etapas::FechadaPeloX(Etapas::Etapa::Concepcao);
    JanelaPrincipal::Atual().BloqueiaSalvar();
}

void ESTCONCEP::Form_Unload()
{
    EstadoBotao(JanelaPrincipal::Atual().BotaoDaBarra(JanelaPrincipal::Botao::Concepcao), QStringLiteral("STOP"));
    Descarrega<ESTGEOMET>();
}

int ESTCONCEP::numeroConcepcao() const
{
    return tsCONESTTIP1->currentIndex() * 100 + tsCONESTTIP2->currentIndex() * 10 + tsCONESTTIP3->currentIndex();
}

QPixmap ESTCONCEP::PicEstru(int numero) const
{
    return Janela<PicArt>()->Pic(numero < 0 ? 30 : numero);
}

void ESTCONCEP::mostraFigura()
{
    Image1->setPixmap(PicEstru(numeroConcepcao()));
}

void ESTCONCEP::tipoClick()
{
    if (tsCONESTTIP1->currentIndex() >= 0 && tsCONESTTIP2->currentIndex() >= 0 && tsCONESTTIP3->currentIndex() >= 0)
        mostraFigura();
}

void ESTCONCEP::formaClick()
{
    const int forma = tsCONESTTIP2->currentIndex();
    {
        // Refilling the list is no choice of the engineer's: only the selection below counts.
        QSignalBlocker bloqueio(tsCONESTTIP3);
        tsCONESTTIP3->clear();
        if (forma >= 0 && forma <= 5)
            tsCONESTTIP3->addItems(Variantes[qMax(0, forma - 1)]);
        tsCONESTTIP3->setCurrentIndex(-1);
    }
    seleciona(tsCONESTTIP3, 0);
    mostraFigura();
}

void ESTCONCEP::Image1_MouseUp(Qt::MouseButton botao)
{
    const int t = tsCONESTTIP1->currentIndex(), s = tsCONESTTIP2->currentIndex(), v = tsCONESTTIP3->currentIndex();
    const int ultimoTipo = tsCONESTTIP1->count() - 1, ultimaForma = tsCONESTTIP2->count() - 1;
    auto ultimaVariante = [this] { seleciona(tsCONESTTIP3, tsCONESTTIP3->count() - 1); };
    if (botao == Qt::RightButton) {
        if (v != 0) {
            seleciona(tsCONESTTIP3, v - 1);
        } else if (s != 0) {
            seleciona(tsCONESTTIP2, s - 1);
            ultimaVariante();
        } else {
            seleciona(tsCONESTTIP1, t == 0 ? ultimoTipo : t - 1);
            seleciona(tsCONESTTIP2, ultimaForma);
            ultimaVariante();
        }
    } else if (v != tsCONESTTIP3->count() - 1) {
        seleciona(tsCONESTTIP3, v + 1);
    } else if (s != ultimaForma) {
        seleciona(tsCONESTTIP2, s + 1);
    } else {
        seleciona(tsCONESTTIP1, t == ultimoTipo ? 0 : t + 1);
        seleciona(tsCONESTTIP2, 0);
        seleciona(tsCONESTTIP3, 0);
    }
}

void ESTCONCEP::tsSETEST()
{
    Descarrega<ESTGEOMET>();
    Descarrega<ESTCARGAS>();
    ResultadosDoCalculo::Fecha();
    // A concept applied, even the same one, starts its geometry and loads afresh, and the project keeps nothing of
    // what those windows held. The title block outlives the concept: its window, loaded first, holds it to be stored
    // again.
    Janela<ESTLEGENDA>();
    Etapas::Aplicada();
    TModeloEscada& m = ModeloEscada;
    m.TIP1 = QString::number(tsCONESTTIP1->currentIndex());
    m.TIP2 = QString::number(tsCONESTTIP2->currentIndex());
    m.TIP3 = QString::number(tsCONESTTIP3->currentIndex());
    m.CodigoConcepcao = m.TIP1 + m.TIP2 + m.TIP3;
    static const char* const formas[] = {" com Lance Único sem Patamar", " com Lance Único e Patamar", " em L", " em U",
        " em O", " com Lances Adjacentes"};
    const int forma = m.TIP2.toInt();
    TS_TIPO_TEXTO = tsCONESTTIP1->itemText(m.TIP1.toInt());
    if (forma >= 0 && forma <= 5)
        TS_TIPO_TEXTO += QString::fromUtf8(formas[forma]);
    TS_TIPO_TEXTO += QStringLiteral(" ") + tsCONESTTIP3->itemText(m.TIP3.toInt());
    DispoeGeometria(Janela<ESTGEOMET>());
}

void ESTCONCEP::ButtonConcepToObrigClick(Resultados resultados)
{
    Descarrega<ESTGEOMET>();
    tsSETEST();
    ESTGEOMET* geo = Janela<ESTGEOMET>();
    JanelaPrincipal::Atual().MostraFilha(geo);
    geo->tsGEOLVT->setFocus();
    geo->tsGEODEFDEG->setEnabled(ModeloEscada.TIP1 == QLatin1String("0"));
    TS_OBJ::AssociaControlesDados(ModeloEscada.CodigoConcepcao);
    if (resultados == Resultados::Liga)
        TS_OBJ::AssociaControlesResultado(ModeloEscada.CodigoConcepcao);
    TS_OBJ::ControlesDados.GEOSL->setText(QStringLiteral("0"));
    TS_OBJ::GravaProjeto(QStringLiteral("tsEST"), QStringLiteral("tsESTCOD"), ModeloEscada.CodigoConcepcao);
    // The title block belongs to the project, not to a concept: it follows into the new concept's row.
    if (Carregada<ESTLEGENDA>())
        Janela<ESTLEGENDA>()->GravaLegenda();
}

void ESTCONCEP::ESTCONCEPMouseMove()
{
    JanelaPrincipal& m = JanelaPrincipal::Atual();
    const QString palavra = ButtonConcepToObrig->EstadoBotaoImagem;
    if (m.FilhaMostrada(this) && m.FilhaAtiva() == this && palavra != QLatin1String("STOP")
        && palavra != QLatin1String("DIE"))
        EstadoBotao(ButtonConcepToObrig, QStringLiteral("WAIT"));
}

void ESTCONCEP::mouseMoveEvent(QMouseEvent*)
{
    ESTCONCEPMouseMove();
}

bool ESTCONCEP::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Image1 && evento->type() == QEvent::MouseButtonPress)
        return true; // so that the release comes to the picture
    if (objeto == Image1 && evento->type() == QEvent::MouseButtonRelease) {
        Image1_MouseUp(static_cast<QMouseEvent*>(evento)->button());
        return true;
    }
    // Enter in any of the lists applies the concept, at rest as well as armed.
    if (evento->type() == QEvent::KeyPress && objeto != Image1) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            && ButtonConcepToObrig->EstadoBotaoImagem != QLatin1String("STOP")) {
            ButtonConcepToObrigClick();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
