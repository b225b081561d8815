#pragma once

#include "engine/scene/Component.h"

// Names that scenes may carry for shop items to come. None of them does anything.

class ePurchaseItemType final : public engine::Component {};
class PurchaseButton final : public engine::Component {};
class AdSkipTIcketButtonIAP final : public engine::Component {};
struct PurchaseItemData {};
