#pragma once

#include "game/stages/shop/UIButton.h"

/// How every shop button sells: it says what it costs and what it gives, and this does the rest.
class PricedButton : public UIButton {
public:
    engine::Event<> OnSold;  ///< However it was paid. For sound and motion.

    /// Of the next purchase, in the current stage's coin.
    virtual int Price() const = 0;
    bool IsAffordable() const;

protected:
    /// Gives what was bought, which may raise the price.
    virtual void grant() = 0;
    virtual void showOffer() { setPrice(Price()); }

    void EnableHook() override;
    void onClick() override;
    void onRVSuccess() override;
    void purchase() override;

    static void charge(int i_Price);
};

/// Completes the stage. Only coins pay for that.
class CompleteStageButton : public PricedButton {
protected:
    void grant() override;
    void onRVSuccess() final {}
    void purchase() final;
};
