#include "platform/system_sound.h"

#include "platform/program.h"

#include <QApplication>
#include <QFile>
#include <canberra.h>
#include <memory>

namespace Plataforma {
namespace {

struct DestruirContexto {
    void operator()(ca_context* contexto) const { ca_context_destroy(contexto); }
};

std::function<void(Plataforma::TipoMensagem)>& Observador()
{
    static std::function<void(Plataforma::TipoMensagem)> observador;
    return observador;
}

// ALSA prints its complaints to stderr when the machine has no sound card, so
// libcanberra's default driver is tried only when the kernel lists one.
bool HaPlacaDeSom()
{
    QFile placas(QStringLiteral("/proc/asound/cards"));
    if (!placas.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray conteudo = placas.readAll();
    return !conteudo.trimmed().isEmpty() && !conteudo.contains("no soundcards");
}

std::unique_ptr<ca_context, DestruirContexto> AbrirContexto(const char* driver)
{
    ca_context* bruto = nullptr;
    if (ca_context_create(&bruto) != CA_SUCCESS) {
        return nullptr;
    }
    std::unique_ptr<ca_context, DestruirContexto> contexto(bruto);
    if (driver != nullptr && ca_context_set_driver(bruto, driver) != CA_SUCCESS) {
        return nullptr;
    }
    ca_context_change_props(bruto, CA_PROP_APPLICATION_NAME, kTituloDoPrograma,
                            CA_PROP_APPLICATION_ID, "vortelix", nullptr);
    if (ca_context_open(bruto) != CA_SUCCESS) {
        return nullptr;
    }
    return contexto;
}

// One context for the life of the process, opened on the first sound; a
// failed attempt is not repeated.
ca_context* Contexto()
{
    static bool tentado = false;
    static std::unique_ptr<ca_context, DestruirContexto> contexto;
    if (!tentado) {
        tentado = true;
        // The sound server (PulseAudio or PipeWire's replacement) plays
        // asynchronously and is what desktops use for event sounds.
        contexto = AbrirContexto("pulse");
        if (!contexto && HaPlacaDeSom()) {
            contexto = AbrirContexto(nullptr);
        }
    }
    return contexto.get();
}

const char* EventoDoTipo(Plataforma::TipoMensagem tipo)
{
    switch (tipo) {
    case Plataforma::TipoMensagem::Erro:
        return "dialog-error";
    case Plataforma::TipoMensagem::Informacao:
        return "dialog-information";
    case Plataforma::TipoMensagem::Confirmacao:
        return "dialog-question";
    default:
        return nullptr;
    }
}

} // namespace

void TocarSom(Plataforma::TipoMensagem tipo)
{
    const char* evento = EventoDoTipo(tipo);
    if (evento == nullptr) {
        return;
    }
    if (Observador()) {
        Observador()(tipo);
    }
    ca_context* contexto = Contexto();
    if (contexto == nullptr ||
        ca_context_play(contexto, 0, CA_PROP_EVENT_ID, evento, CA_PROP_CANBERRA_CACHE_CONTROL,
                        "permanent", nullptr) != CA_SUCCESS) {
        QApplication::beep();
    }
}

void DefinirObservadorDeSom(std::function<void(Plataforma::TipoMensagem)> observador)
{
    Observador() = std::move(observador);
}

} // namespace Plataforma
