// The slime that scripts drive. They set its fields and call `Create`, or hand it a whole look as a `SlimeDataSource`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "slime/hosts/slime_host.h"

namespace vantro {

struct SlimeDataSource;

class SlimeCore : public SlimeHost {
public:
    using Source = std::shared_ptr<SlimeDataSource>;
    using Completion = std::function<void(bool succeeded)>;

    SlimeCore();

    static void Describe(Description<SlimeCore>& type);
    // The one that woke last; null when there is none.
    static SlimeCore* Instance();

    std::vector<Source> m_lists;  // For the scripts' own use.

    // A grid that cannot be built raises an `Error` and leaves the slime as it is.
    void Create() { Rebuild(); }
    void ApplyDataSource(Source source);
    void UpdateDecorations(SlimeDataSource& source, int frameDelay);

    // The source is silent until the bundle has arrived, and stays so if the clip is not in it.
    void ChangeAudio(AudioSource* source, const std::string& bundle, const std::string& clip, float pitch,
                     float volume);

    // `pixels` must be a whole multiple of the colour table.
    void ChangeArrayHueSaturation(std::vector<Color>& pixels, float hue, float saturation, float value) const;

    // Draws the icon now, and writes it as PNG at the end of the frame.
    void CaptureToFile(int width, int height, const std::string& fileName, const Completion& onCompleted);
    // For trying looks out: writes the slime as a JSON record, with the texture names of `oldDataSource`.
    void SaveData(const SlimeDataSource& oldDataSource);

protected:
    void Awake() override;
    void Start() override;

private:
    Source lastSource_;
};

}  // namespace vantro
