#pragma once

// The side panels of items that are assembled into other items or taken apart.

#include "Scene/Bag/Panels/BagItemLayer.h"

class ConversionRow;

/// The two conversions, each a row of icons with its button.
class BagConversionLayer : public BagItemLayer {
protected:
    struct Conversion {
        ConversionRow* row = nullptr;
        MenuItem* button = nullptr;
    };

    /// The effect of a conversion glows (is drawn additively) on some panels.
    BagConversionLayer(const Header& header, bool glowingEffect);

    /// The assemble button is on the right.
    void addAssembly(float y);
    void addDisassembly(float y, MenuItem* button);
    /// Each shows the item's conversion when it is `offered` and the item has it, and answers whether it does.
    bool showAssembly(const ItemInfo& item, bool offered = true);
    bool showDisassembly(const ItemInfo& item, bool offered = true);

    void assembleTouched();
    void disassembleTouched();
    /// At the end of a conversion's effect.
    static void removeEffect(Armature* effect);

private:
    bool offer(const Conversion& conversion, bool offered);
    void assembleSuccessed(const char* body) { finishConversion(body, m_assembly); }
    void disassembleSuccessed(const char* body) { finishConversion(body, m_disassembly); }
    void finishConversion(const char* body, const Conversion& conversion);

    Conversion m_assembly;
    Conversion m_disassembly;
    bool m_glowingEffect;
};

/// A material: assemble it, take it apart or sell it.
class BagMaterialLayer : public BagConversionLayer {
public:
    BagMaterialLayer();

    void guide8_5Touched() { assembleTouched(); }

private:
    void showItem(const ItemInfo& material) override;

    MenuItem* m_sellButton;
};

/// A fate box: open it, or assemble several into a greater one.
class BagFateBoxLayer : public BagConversionLayer {
public:
    BagFateBoxLayer();

private:
    void showItem(const ItemInfo& box) override { showAssembly(box); }
    void openTouched();
    /// The reply of any item's use.
    void openSuccessed(const char* body) { useSuccessed(body); }
};

/// A whole mount, to use or take apart, or a piece of one, to assemble or sell.
class BagMountsLayer : public BagConversionLayer {
public:
    BagMountsLayer();

private:
    void showItem(const ItemInfo& item) override;
    void useTouched();
    void useSuccessed(const char* body) override;

    MenuItem* m_sellButton;
    MenuItem* m_useButton;
};
