// The rows `image`, `sheet`, `frame` and `action`: single pictures, sprite sheets and the frames of models.

#include "Art/Figure.h"
#include "Art/Layers.h"
#include "Output/Encoding.h"

namespace content {
namespace {

// Rows add to a sheet bit by bit: each frame or action appends its text to the recipe and a
// function to the drawers. Nothing is drawn until makeSheet runs the drawers in that order.
struct Sheet {
    bool isJpeg = false;
    bool isKeyed = false;
    std::string recipe;
    std::vector<std::function<void(std::vector<Frame>&)>> drawers;
};

/// The frames of one action of a model. The feet are at the centre of each.
struct Action {
    std::vector<std::string> ids;
    int count;
    std::string pose;
    double height;
    Figure figure;

    // Doubling a rounded half keeps both sides even, so the centre falls on a whole pixel. A
    // height of 100 gives 230 by 270, or 230 by 390 for "appear".
    Extent size() const {
        return {2 * std::round(height * 1.15), 2 * std::round(height * (pose == "appear" ? 1.95 : 1.35))};
    }

    // Poses that repeat stop short of 1, as their next frame is the first again: four frames are
    // at 0, 0.25, 0.5 and 0.75. Other poses reach their end, at 0, 1/3, 2/3 and 1. The max keeps a
    // single frame from dividing by zero.
    Image draw(int index) const {
        const bool repeats = pose == "stand" || pose == "run";
        const Image picture(size().width, size().height);
        Canvas canvas(picture);
        figure.draw(canvas, picture.box().centre(), height, pose,
                    double(index) / std::max(1, repeats ? count : count - 1));
        return picture;
    }
};

// Each run of eight hexadecimal digits becomes one word of the key, so "0000000A" gives 10. Text
// that ends before the last word makes substr or stoul throw.
engine::TextureKey toTextureKey(const std::string& digits) {
    constexpr size_t kDigitsOfWord = 8;
    engine::TextureKey key;
    for (size_t index = 0; index < key.size(); ++index) {
        key[index] = uint32_t(std::stoul(digits.substr(index * kDigitsOfWord, kDigitsOfWord), nullptr, 16));
    }
    return key;
}

Files makeSheet(const std::string& base, const Sheet& sheet, const std::optional<engine::TextureKey>& key) {
    std::vector<Frame> frames;
    for (const auto& drawer : sheet.drawers) drawer(frames);
    // A name with "_apl" goes before the jpg flag. The suffix given to packSheet has to agree with
    // the texture file written below, and the key matters to the packed texture alone.
    const bool isTwoFiles = fileName(base).find("_apl") != std::string::npos;
    const auto [texture, list] = packSheet(base, isTwoFiles || sheet.isJpeg ? ".jpg" : ".pvr.ccz", frames);
    Files files = isTwoFiles     ? toTwoFiles(base, texture)
                  : sheet.isJpeg ? Files{{base + ".jpg", toJpeg(texture)}}
                                 : Files{{base + ".pvr.ccz", toPackedTexture(texture, key)}};
    files.push_back(list);
    return files;
}

class Pictures : public Topic {
public:
    using Topic::Topic;

    bool read(const std::string& kind, Row& row) override {
        if (kind == "image") {
            readImage(row);
        } else if (kind == "sheet") {
            readSheet(row);
        } else if (kind == "frame") {
            readFrame(row);
        } else if (kind == "action") {
            readAction(row);
        } else {
            return false;
        }
        return true;
    }

    void finish() override {
        // Sheets become jobs here and not in readSheet, because later rows, from other source
        // files too, may still add frames to them.
        for (auto& entry : m_sheets) {
            // The setting is asked for just when a sheet row has marked the sheet as keyed, since
            // Plan::setting throws if it is missing. Sheets known from action rows alone do
            // without.
            const std::string digits = entry.second.isKeyed ? m_plan.setting("TEXTURE_KEY") : "";
            const auto key = digits.empty() ? std::nullopt : std::optional(toTextureKey(digits));
            // The key's digits are part of the recipe, so that a new key remakes the sheet.
            const std::string recipe = fmt::format("{} {} {}", digits, entry.second.isJpeg, entry.second.recipe);
            // The path and recipe are built before the capture moves the sheet away, as braces
            // evaluate in order. Afterwards m_sheets holds emptied sheets, so this can run once
            // only.
            m_plan.jobs.push_back({entry.first + ".plist", recipe, [entry = std::move(entry), key] {
                                       return makeSheet(entry.first, entry.second, key);
                                   }});
        }
        for (const auto& [model, table] : m_actionTables) {
            m_plan.jobs.push_back(fixedFile(fmt::format("image/model/action_info/{}.json", model), toJson(table)));
        }
    }

private:
    // Cuts the place at its last colon: "a.txt:12" becomes "a.txt".
    static std::string fileOf(const Row& row) { return row.place().substr(0, row.place().rfind(':')); }

    std::function<Image()> readPicture(const std::string& label, Row& row) {
        const Extent size = row.takeExtent();
        // The row is captured by value after its size has been taken. The preview and the job thus
        // each draw from their own copy of it, whenever they run.
        const auto draw = [size, row] { return drawLayers(size, row); };
        m_plan.previews.push_back({row.place(), label, draw});
        return draw;
    }

    void readImage(Row& row) {
        const std::string path = Plan::takePath(row);
        const bool isTwoFiles = fileName(path).find('.') == std::string::npos;
        if (!isTwoFiles && !path.ends_with(".png") && !path.ends_with(".jpg"))
            row.fail("a picture is a .png or a .jpg");
        // A picture in two files is claimed under its ".jpg" name, so "ui/button" clashes with a
        // row for "ui/button.jpg".
        if (!m_plan.claim(isTwoFiles ? path + ".jpg" : path, row)) return;
        const std::string recipe = row.spelling();
        const auto draw = readPicture(fileName(path), row);
        m_plan.jobs.push_back({path, recipe, [=] {
                                   if (isTwoFiles) return toTwoFiles(path, draw());
                                   return Files{{path, path.ends_with(".png") ? toPng(draw()) : toJpeg(draw())}};
                               }});
    }

    void readSheet(Row& row) {
        const std::string base = Plan::takePath(row);
        if (fileName(base).find('.') != std::string::npos) row.fail("a sheet is named without an extension");
        Sheet& sheet = m_sheets[base];
        sheet.isKeyed = true;
        // A sheet may be named by several rows, and one "jpg" flag among them is enough.
        sheet.isJpeg |= row.takeFlag("jpg");
        row.finish();
        // Kept per source file, so that a frame joins the last sheet named in its own file,
        // whatever rows other files contribute.
        m_currentSheets[fileOf(row)] = base;
    }

    void readFrame(Row& row) {
        const auto current = m_currentSheets.find(fileOf(row));
        if (current == m_currentSheets.end()) row.fail("a frame needs a sheet row above it");
        const std::string name = row.take("the frame's name");
        // The claim includes the sheet, so two sheets may each have a frame of the same name.
        if (!m_plan.claim(fmt::format("frame {} of {}", name, current->second), row)) return;
        Sheet& sheet = m_sheets[current->second];
        sheet.recipe += name + ' ' + row.spelling() + '\n';
        sheet.drawers.push_back([name, draw = readPicture(name, row)](std::vector<Frame>& frames) {
            frames.push_back({{name}, draw()});
        });
    }

    void readAction(Row& row) {
        const std::string recipe = row.spelling();
        const std::string base = Plan::takePath(row);
        const std::string model = row.take("the model");
        const int number = row.takeInteger("the action");
        std::vector<std::string> ids;
        // Model "12", action 3 and facings "a,b" give the ids "1203a" and "1203b".
        for (const std::string& facing : splitText(row.take("the facings"), ','))
            ids.push_back(fmt::format("{}{:02}{}", model, number, facing));
        // The braces take the words in the order written: count, pose, height, then the figure.
        // Reordering the members of Action would change how rows are read.
        const Action action{ids, row.takeInteger("the frame count"), row.take("the pose"), row.takeExtent().height,
                            Figure(row)};
        if (!Figure::isPose(action.pose)) row.fail(fmt::format("there is no pose \"{}\"", action.pose));
        row.finish();
        // This comes before the table and the sheet are touched, so a repeated action leaves no
        // trace in either. Just the first facing's id is claimed.
        if (!m_plan.claim("action " + ids.front(), row)) return;

        for (const std::string& id : ids) m_actionTables[model].append(describe(action, id));
        m_sheets[base].recipe += recipe + '\n';
        m_sheets[base].drawers.push_back([action](std::vector<Frame>& frames) {
            for (int index = 0; index < action.count; ++index) {
                // All facings share one picture: each index is drawn once and gets a name per id,
                // such as "1203a0000.png" and "1203b0000.png".
                frames.push_back({{}, action.draw(index), true});
                for (const std::string& id : action.ids)
                    frames.back().names.push_back(fmt::format("{}{:04}.png", id, index));
            }
        });
        if (action.pose != "attack") return;
        m_plan.previews.push_back({row.place(), "model " + model, [action] {
                                       // The middle frame stands for the action: of 8 frames, the
                                       // one with index 4.
                                       const Image picture = action.draw(action.count / 2);
                                       return picture.cropped(picture.inkBox());
                                   }});
    }

    static Json::Value describe(const Action& action, const std::string& id) {
        Json::Value entry;
        entry["id"] = id;
        entry["x"] = 0;
        entry["y"] = 0;
        entry["width"] = int(action.size().width);
        entry["height"] = int(action.size().height);
        entry["frame_count"] = action.count;
        return entry;
    }

    std::map<std::string, Sheet> m_sheets;
    /// The sheet that each source file has named last.
    std::map<std::string, std::string> m_currentSheets;
    std::map<std::string, Json::Value> m_actionTables;
};

}  // namespace

std::unique_ptr<Topic> makePictures(Plan& plan) {
    return std::make_unique<Pictures>(plan);
}

}  // namespace content
