package cn.tavomir.quillmarsh;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** The Java end of the GL thread: it loads the game, tells it of its surface and runs queued work between frames. */
public final class QuillmarshRenderer {
    private static final Queue<Runnable> events = new ConcurrentLinkedQueue<>();

    private QuillmarshRenderer() {}

    public static void loadGame(String libraryPath) {
        System.load(libraryPath);
    }

    /** Called for the first surface, and again whenever the GL context was lost. */
    public static void onSurfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    /** Runs the event on the GL thread before the next frame. */
    public static void queueEvent(Runnable event) {
        events.add(event);
    }

    public static void runQueuedEvents() {
        for (int due = events.size(); due > 0; --due) {
            events.remove().run();
        }
    }

    private static native void nativeInit(int width, int height);
}
