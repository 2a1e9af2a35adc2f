#pragma once

#include "platform/engine/ObjectRef.h"

#include <span>
#include <string>
#include <string_view>

#include "meta/panels/PanelPair.h"

namespace plat {
class GameObject;
}

namespace game {

// One panel of a handler's table. Its name gives the three operations bound to it: "<name>Open",
// "<name>Close" and "<name>Deactive" (e.g. "GunOpen"). The panel and its back control are fields of
// the handler, which also holds the darkening overlay as `blackPanel`; `afterOpen` and
// `afterDeactivate` add what a panel does beyond the pair.
template <class Handler>
struct PanelRow {
  std::string_view name;
  plat::ObjectRef Handler::*panel;
  plat::ObjectRef Handler::*backControl = nullptr;
  void (Handler::*afterOpen)() = nullptr;
  void (Handler::*afterDeactivate)() = nullptr;
};

// Opens, closes and puts away a handler's panels by their rows, through PanelPair.
template <class Handler>
class PanelRows {
 public:
  using Row = PanelRow<Handler>;

  // Binds each row's three operations on the handler; the rows must outlive it.
  static void Bind(Handler& handler, std::span<const Row> rows) {
    for (const Row& row : rows) {
      handler.DefineOperation(std::string(row.name) + "Open", [&handler, &row] { Open(handler, row); });
      handler.DefineOperation(std::string(row.name) + "Close", [&handler, &row] { Close(handler, row); });
      handler.DefineOperation(DeactivateName(row), [&handler, &row] { Deactivate(handler, row); });
    }
  }

  static void Open(Handler& handler, const Row& row) {
    PanelPair::Open(handler.blackPanel.Get(), (handler.*row.panel).Get(), BackControl(handler, row));
    if (row.afterOpen != nullptr) (handler.*row.afterOpen)();
  }

  static void Close(Handler& handler, const Row& row) {
    PanelPair::Close(handler, handler.blackPanel.Get(), (handler.*row.panel).Get(), DeactivateName(row));
  }

  static void Deactivate(Handler& handler, const Row& row) {
    PanelPair::Deactivate(handler.blackPanel.Get(), (handler.*row.panel).Get(), BackControl(handler, row));
    if (row.afterDeactivate != nullptr) (handler.*row.afterDeactivate)();
  }

 private:
  static std::string DeactivateName(const Row& row) { return std::string(row.name) + "Deactive"; }
  static plat::GameObject* BackControl(const Handler& handler, const Row& row) {
    return row.backControl != nullptr ? (handler.*row.backControl).Get() : nullptr;
  }
};

}  // namespace game
