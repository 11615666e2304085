package standin;

import com.vantro.player.ObjectMessageChannel;
import com.vantro.player.Player;
import java.util.HashMap;
import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;

/** What the stand-ins for the SDK share: it records each call, gives set answers and sends the callbacks. */
public class Recorder {
    public static final Recorder instance = new Recorder();

    private final StringBuilder calls = new StringBuilder();
    private final Map<String, String> answers = new HashMap<>();

    public static class Activity {
        public void quitGame() { call("quitGame"); }
        public void setCanShowAd(boolean allowed) { call("setCanShowAd", allowed); }
    }

    /** A call is written as showAd(2722), with "texts" quoted and an L after a long. */
    public static String call(String method, Object... arguments) {
        StringJoiner call = new StringJoiner(", ", method + "(", ")");
        for (Object argument : arguments) {
            if (argument instanceof Map) argument = new TreeMap<>((Map<?, ?>) argument);
            call.add(argument instanceof String ? "\"" + argument + "\"" : argument + (argument instanceof Long ? "L" : ""));
        }
        instance.calls.append(call).append('\n');
        String answer = instance.answers.getOrDefault(call.toString(), instance.answers.get(method));
        if ("throw".equals(answer)) throw new IllegalStateException(method + " is broken");
        return answer;
    }

    public void reset() {
        Player.currentActivity = new Activity();
        calls.setLength(0);
        answers.clear();
    }

    public void answer(String methodOrCall, String answer) { answers.put(methodOrCall, answer); }

    public String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** From a thread of its own, as the SDK does. */
    public void send(String object, String method, String text) {
        Thread thread = new Thread(() -> ObjectMessageChannel.send(object, method, text));
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException interrupted) {
            throw new IllegalStateException(interrupted);
        }
    }
}
