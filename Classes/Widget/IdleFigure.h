#pragma once

/// A hero's large figure, standing in a loop. It keeps only the sheet of the model on show loaded.
class IdleFigure : public Sprite {
public:
    /// The model on show keeps its animation running; one without an idle sheet leaves the figure empty.
    void show(int modelId);
    /// Stops the figure and drops the sheet of the model on show.
    void removeIdel();
    /// Loads the model's idle sheet, if it has one, and runs its stand in a loop.
    void loadIdle(int modelId);

private:
    int m_modelId = 0;
    std::string m_sheet;
};
