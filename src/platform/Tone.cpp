// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QGuiApplication>
#include <QMediaDevices>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Pictures rendered without a screen (the render tool, tests) make no sound either.
bool SystemHasSoundOutput() {
    if (QGuiApplication::platformName() == u"offscreen") return false;
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QAudioFormat BeepFormat() {
    QAudioFormat format;
    format.setSampleRate(TTone::kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

TTone::TTone(TDeviceCheck hasDevice)
    : hasDevice_(hasDevice ? std::move(hasDevice) : TDeviceCheck(SystemHasSoundOutput)) {}

TTone::~TTone() = default;

// A sine with a few milliseconds of fade at both ends, so that it does not click.
QByteArray TTone::Samples() {
    constexpr int count = kRate * kLengthMs / 1000;
    constexpr int fade = kRate * 5 / 1000;
    QByteArray bytes(count * 2, '\0');
    auto* out = reinterpret_cast<qint16*>(bytes.data());
    for (int i = 0; i < count; ++i) {
        const double envelope = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
        const double wave = std::sin(2 * std::numbers::pi * kFrequency * i / kRate);
        out[i] = static_cast<qint16>(std::lround(0.4 * 32767 * envelope * wave));
    }
    return bytes;
}

bool TTone::Ready() {
    if (state_ == TState::Unknown) {
        state_ = TState::Silent;
        if (!hasDevice_()) return false;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(BeepFormat())) return false;
        sink_ = std::make_unique<QAudioSink>(device, BeepFormat());
        samples_ = Samples();
        state_ = TState::Ready;
    }
    return state_ == TState::Ready;
}

bool TTone::Play() {
    ++requested_;
    if (!Ready()) return false;
    if (sink_->state() == QAudio::ActiveState) return true;  // the last beep still sounds
    sink_->stop();
    buffer_.close();
    buffer_.setData(samples_);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError) {
        // The output went away: silent from now on.
        sink_.reset();
        state_ = TState::Silent;
        return false;
    }
    ++played_;
    return true;
}

}  // namespace platform
